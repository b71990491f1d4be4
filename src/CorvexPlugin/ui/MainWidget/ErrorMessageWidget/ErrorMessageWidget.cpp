/*
 * Shows failed results in a sortable, filterable table and keeps two switches: raised or lowered,
 * and stick mode. Results go into the error model, and the view reads them through a proxy that
 * sorts and filters. The panel does not resize itself: it flips its flag and emits a signal, and a
 * listener can then ask for the new state. Slots that add or remove rows also refresh the count in
 * the title.
 */
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"

#include "ui/Common/ErrorList/ErrorModel.h"
#include "ui/Common/DeviceList/MutilColumnFilterProxyModel.h"
#include "ui_ErrorMessageWidget.h"

#include "kalui/HeaderView.h"
#include "kalui/ShareTools.h"
#include "kalui/WidgetStyle.h"
#include "kalui/TableDelegate.h"

#include <QLineEdit>
#include <QPushButton>

namespace CorvexPlugin {

namespace {
// The same number as DeviceListModel::FullAddressRole.
constexpr int kFullAddressRole = 3266;
// The stick button's object name doubles as the stored mode, so renaming the button elsewhere
// would change what isStickMode() returns.
const char *const kStickName = "StickSection";
const char *const kUnstickName = "UnstickSection";
} // namespace

ErrorMessageWidget::ErrorMessageWidget(QWidget *parent)
    : kalui::Widget(parent)
    , m_ui(new Ui::ErrorMessageWidget)
    , m_parentWidget(parent)
{
    // Qt needs the type registered by name before a queued connection can carry it as a signal
    // argument.
    qRegisterMetaType<CorvexPlugin::SpreadSection>("CorvexPlugin::SpreadSection");
    m_ui->setupUi(this);
    initUi();
    initConnection();
}

ErrorMessageWidget::~ErrorMessageWidget()
{
    // Only the struct of widget pointers is freed here; the widgets and both models go with their
    // Qt parents.
    delete m_ui;
}

void ErrorMessageWidget::initUi()
{
    setStyleSheet(QStringLiteral("background-color:#ffffff;"));
    m_errorModel = new ErrorModel(this);
    m_proxyModel = new MutilColumnFilterProxyModel(this);
    m_delegate = new kalui::TreeViewWithLeftPixmapDelegate(m_ui->errorView);
    m_proxyModel->setSourceModel(m_errorModel);
    m_proxyModel->setDynamicSortFilter(true);
    m_ui->errorView->setModel(m_proxyModel);
    m_ui->errorView->setItemDelegate(m_delegate);
    m_ui->errorView->setSortingEnabled(true);
    m_ui->errorView->sortByColumn(ErrorModel::IdColumn, Qt::DescendingOrder);
    m_ui->errorView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_ui->searchEdit->setObjectName(QStringLiteral("ErrorMessageWidget_searchEdit"));
    // Qt does not apply name-based style rules again when an object name changes, so the style is
    // reloaded after each renaming.
    ShareTools::reloadStyle(m_ui->searchEdit);
    ShareTools::reloadStyle(m_ui->searchEdit->searchButton());
    m_ui->preadToolBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_ui->stickBtn->setToolTip(tr("Don't automatically pop up error message."));
    m_ui->stickBtn->setObjectName(QLatin1String(kUnstickName));
    ShareTools::reloadStyle(m_ui->stickBtn);
    m_ui->clearBtn->setIcon(QIcon(QStringLiteral(":/CorvexFunc/Image/Corvex/ic_empty_nor.png")));
    m_ui->clearBtn->setIconSize(QSize(24, 24));
    m_ui->clearBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    m_ui->errorView->setColumnHidden(ErrorModel::IpAndPortColumn, true);
    const int widths[] = {70, 180, 100, 60, 100, 120};
    // The bound must equal the number of widths above.
    for (int column = 0; column < 6; ++column)
        m_ui->errorView->setColumnWidth(column, widths[column]);
    m_ui->searchEdit->lineEdit()->setPlaceholderText(tr("Filter"));
    m_ui->searchEdit->setLayoutDirection(Qt::RightToLeft);
}

void ErrorMessageWidget::initConnection()
{
    CORVEX_CHECK_CONNECT(connect(m_ui->preadToolBtn, &QToolButton::clicked, this, &ErrorMessageWidget::onSpread));
    CORVEX_CHECK_CONNECT(connect(m_ui->stickBtn, &QToolButton::clicked, this, &ErrorMessageWidget::onStickBtnClicked));
    CORVEX_CHECK_CONNECT(connect(m_ui->clearBtn, &QToolButton::clicked, this, &ErrorMessageWidget::onClearBtnClicked));
    CORVEX_CHECK_CONNECT(connect(m_errorModel, &ErrorModel::signalSpread, this, &ErrorMessageWidget::onSignalSpread));
    CORVEX_CHECK_CONNECT(
        connect(m_ui->searchEdit, &kalui::SearchEdit::textChanged, this, &ErrorMessageWidget::onFilterTextChanged));
    CORVEX_CHECK_CONNECT(connect(m_ui->errorView->horizontalHeader(), &QHeaderView::sectionClicked, this,
                                 &ErrorMessageWidget::onSortTable));
}

bool ErrorMessageWidget::isSpread() const
{
    return m_isSpread;
}

bool ErrorMessageWidget::isStickMode() const
{
    return m_ui->stickBtn->objectName() == QLatin1String(kStickName);
}

void ErrorMessageWidget::setSpreadBarEnabled(bool enabled)
{
    m_ui->spreadBtn->setEnabled(enabled);
}

void ErrorMessageWidget::updateTitle()
{
    // Counts the source model's rows, so the title's number includes rows that the filter hides.
    m_ui->preadToolBtn->setText(tr("Errror Message(%1)").arg(m_errorModel->rowCount()));
}

void ErrorMessageWidget::onError(QString ip, int port, int type, int step, int channel, int code)
{
    // The two trailing strings stay empty because this signature brings no text about the failure.
    onResultRow({ip, port, type, step, channel, code, QString(), QString()});
}

void ErrorMessageWidget::onResultRow(const ResultRow &row)
{
    // An old search text could hide the new row, so the filter is emptied before the row is added.
    m_ui->searchEdit->setText(QString());
    m_errorModel->addResultRow(row);
    updateTitle();
}

void ErrorMessageWidget::onQuarnError(QString ip, int port, int kind, int spare, int code)
{
    m_ui->searchEdit->setText(QString());
    m_errorModel->addQuarnErrorRow(ip, port, kind, spare, code);
    updateTitle();
}

void ErrorMessageWidget::onSignalSpread()
{
    // A panel that is already raised stays as it is and sends no signal, so a burst of errors
    // announces the change once.
    if (isStickMode() && !m_isSpread) {
        m_isSpread = true;
        emit signalSpreadChanged();
    }
}

void ErrorMessageWidget::onSpread()
{
    m_isSpread = !m_isSpread;
    emit signalSpreadChanged();
}

void ErrorMessageWidget::onStickBtnClicked()
{
    // The mode is read before the button is renamed, since the name is what holds it. The section
    // member flips alongside; both start as unstick, and this slot changes them together, which
    // keeps them in step.
    const bool stick = !isStickMode();
    m_ui->stickBtn->setObjectName(QLatin1String(stick ? kStickName : kUnstickName));
    m_ui->stickBtn->setToolTip(stick ? tr("Automatically pop up error message.")
                                     : tr("Don't automatically pop up error message."));
    m_stickSection = m_stickSection == UnstickSection ? StickSection : UnstickSection;
    emit signalStickChanged(m_stickSection);
    ShareTools::reloadStyle(m_ui->stickBtn);
}

void ErrorMessageWidget::onClearBtnClicked()
{
    // Removing from the source model also takes the rows the filter hides; through the proxy only
    // the visible ones would go.
    m_errorModel->removeRows(0, m_errorModel->rowCount());
    updateTitle();
    m_ui->searchEdit->setText(QString());
}

void ErrorMessageWidget::onFilterTextChanged(const QString &text)
{
    // The text is matched literally and without regard to case, so the dot in "10.1" matches only
    // a dot. Blanks around it are dropped.
    const QRegExp expression(text.trimmed(), Qt::CaseInsensitive, QRegExp::FixedString);
    m_proxyModel->setFilterExpression(expression);
    // An empty built-in expression lets every row pass, which leaves the choice to the expression
    // set above. Setting it makes the proxy filter again, so it comes second.
    m_proxyModel->setFilterRegExp(QRegExp());
    // With no matching row this index is invalid, and no row is current.
    m_ui->errorView->setCurrentIndex(m_proxyModel->index(0, 0));
}

void ErrorMessageWidget::onSortTable(int section)
{
    m_proxyModel->setSortRole(section == ErrorModel::IpColumn ? kFullAddressRole : int(Qt::DisplayRole));
    m_ui->errorView->sortByColumn(section, m_ui->errorView->horizontalHeader()->sortIndicatorOrder());
}

} // namespace CorvexPlugin
