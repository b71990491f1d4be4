/*
 * Asks for the name and folder of a report and builds the file path from them; nothing is written
 * to disk here. getReportPath checks the name each time it is called, and on a bad one shows a tip
 * and returns an empty string, which callers must test for. resetPage brings back the default name
 * and folder and is also run by the constructor.
 */
#include "ui/CorvexFunctions/ReportWidget.h"

#include "ui_ReportWidget.h"

#include "kalui/RegExpValidator.h"
#include "kalui/ShareTools.h"
#include "kalui/TargetPath.h"
#include "kalui/ToolTip.h"

#include <QDir>

namespace CorvexPlugin {

ReportWidget::ReportWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ReportWidget)
{
    ui->setupUi(this);
    ui->warmLabel->setPixmap(QPixmap(QStringLiteral(":/CorvexFunc/Public/Image/Public/ic_remind_nor.png")));
    ui->reportNameLineEdit->setValidator(new kalui::RegExpValidator(kalui::RegExpValidator::Name, this));
    ui->reportPathComboBox->SetFileMode(QFileDialog::Directory);
    // The folder cannot be typed in, so it comes from the entries of the box, and getReportPath
    // checks the name alone.
    ui->reportPathComboBox->setEditable(false);
    resetPage();
    initConnect();
}

ReportWidget::~ReportWidget()
{
    delete ui;
}

void ReportWidget::initConnect()
{
    CORVEX_CHECK_CONNECT(connect(ui->reportNameLineEdit, &kalui::LineEdit::SignalFocusIn, ui->reportNameLineEdit,
                                 &QLineEdit::selectAll));
}

void ReportWidget::resetPage()
{
    ui->reportNameLineEdit->setText(QStringLiteral("report"));
    // Without the clear, each reset would add another entry, and the folder chosen before would
    // stay current.
    ui->reportPathComboBox->clear();
    ui->reportPathComboBox->addItem(kalui::GetTargetPath(), QVariant());
}

void ReportWidget::showTip(const QString &text)
{
    kalui::ToolTip::ShowText(ui->reportNameLineEdit->mapToGlobal(QPoint(0, 16)), text, nullptr);
}

QString ReportWidget::getReportPath()
{
    const QString name = ui->reportNameLineEdit->text().trimmed();
    if (name.isEmpty()) {
        showTip(tr("The name is invalid"));
        return QString();
    }
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (const QChar c : forbidden) {
        if (name.contains(c)) {
            showTip(tr("The name contains illegal character"));
            return QString();
        }
    }
    // A folder picked without a trailing separator still gets one between it and the name.
    QString folder = ui->reportPathComboBox->currentText();
    // "C:/out" and "C:/out/" with the name "report" both give "C:/out/report.csv". An empty folder
    // gets no slash, as that would point to the root; the result is then the relative
    // "report.csv".
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + name + QStringLiteral(".csv");
}

QWidget *ReportWidget::firstFocusWidget() const
{
    return ui->reportNameLineEdit;
}

QWidget *ReportWidget::lastFocusWidget() const
{
    return ui->reportPathComboBox;
}

} // namespace CorvexPlugin
