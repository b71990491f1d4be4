/*
 * Builds the dialog once from groups already read; it does not talk to the device itself. The
 * constructor takes the heading from the first group, adds one box for each group and then widens
 * the list to fit. addGroup gives value and failure labels their object names, and shownTexts
 * later finds them by those names, so the two must change together.
 */
#include "RemoteConfigWindow.h"

#include "ui_RemoteConfigWindow.h"

#include "kalui/ShareTools.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace Sorvik {

RemoteConfigWindow::RemoteConfigWindow(const QVector<SettingGroup> &groups, const QString &userName, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::RemoteConfigWindow)
{
    m_ui->setupUi(this);
    // The heading and every value hold the device's own words: shown as written, never read as markup.
    m_ui->titleLabel->setTextFormat(Qt::PlainText);
    m_ui->userLabel->setTextFormat(Qt::PlainText);
    // Relies on the reader's order: the first line of the first group is the device name. Without
    // it the heading stays general.
    const QString deviceName = groups.isEmpty() || groups.first().lines.isEmpty() ? QString()
                                                                                  : groups.first().lines.first().value;
    m_ui->titleLabel->setText(deviceName.isEmpty() ? tr("Remote Configuration")
                                                   : tr("Remote Configuration - %1").arg(deviceName));
    setWindowTitle(m_ui->titleLabel->text());
    m_ui->userLabel->setText(tr("Logged in as %1").arg(userName));
    for (const SettingGroup &group : groups)
        addGroup(group);
    m_ui->groupsLayout->addStretch();
    // Measured only now, because the width depends on the boxes added above.
    fitWidestLine();
    CORVEX_CHECK_CONNECT(connect(m_ui->closeButton, &QPushButton::clicked, this, &QDialog::accept));
}

RemoteConfigWindow::~RemoteConfigWindow()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete m_ui;
}

void RemoteConfigWindow::addGroup(const SettingGroup &group)
{
    auto *box = new QGroupBox(group.title, m_ui->groupsWidget);
    auto *form = new QFormLayout(box);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A group that failed arrives without lines, so the loop below adds nothing to the reason.
    if (group.error != 0) {
        auto *reason = new QLabel(tr("This part cannot be read from the device (error %1).").arg(group.error), box);
        reason->setObjectName(QStringLiteral("failureLabel"));
        reason->setStyleSheet(QStringLiteral("color: #FA3239;"));
        reason->setWordWrap(true);
        form->addRow(reason);
    } else if (group.lines.isEmpty()) {
        form->addRow(new QLabel(tr("Nothing to show."), box));
    }
    for (const SettingLine &line : group.lines) {
        auto *value = new QLabel(line.value, box);
        value->setObjectName(QStringLiteral("valueLabel"));
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(line.label, value);
    }
    m_ui->groupsLayout->addWidget(box);
}

void RemoteConfigWindow::fitWidestLine()
{
    // A value (a serial, a MAC) reads whole on one line: the list is as wide as its widest line beside the scroll
    // bar, as far as the screen allows.
    ensurePolished();
    QScrollArea *area = m_ui->scrollArea;
    int width = m_ui->groupsWidget->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width()
        + 2 * area->frameWidth();
    // On a screen 1366 wide, with margins of 9 on both sides, the list asks for at most 1348.
    if (const QScreen *shown = screen()) {
        const QMargins margins = layout()->contentsMargins();
        width = qMin(width, shown->availableGeometry().width() - margins.left() - margins.right());
    }
    area->setMinimumWidth(width);
}

QStringList RemoteConfigWindow::shownTexts() const
{
    QStringList texts;
    // Headings, row labels and the "Nothing to show." label carry neither name and are left out.
    for (const QLabel *label : findChildren<QLabel *>()) {
        const QString name = label->objectName();
        if (name == QLatin1String("valueLabel") || name == QLatin1String("failureLabel"))
            texts << label->text();
    }
    return texts;
}

} // namespace Sorvik
