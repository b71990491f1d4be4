/*
 * Builds the command buttons in code on top of the designer form and turns their clicks into
 * signals. The click of each button lands in onOperateBtnClicked(), which opens the login pop-up
 * for Add and looks up the command code of the others in m_buttons. Whether a button is enabled
 * depends on the caller's latest setButtons... call and on m_withdrawn, which outranks it. Nothing
 * here watches the table, so the caller has to make those calls again whenever the selection
 * changes.
 */
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"
#include "ui_QuarnToolBar.h"

#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/SimpleWidget/LogInWidget/LogInWidget.h"

#include "kalui/SearchEdit.h"
#include "kalui/ShareTools.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace CorvexPlugin {

namespace {
const QString kImages = QStringLiteral(":/CorvexFunc/Image/Corvex/");
constexpr int kToolBarHeight = 53;
} // namespace

// initUi() fills layouts that setupUi() creates, and initConnection() connects widgets that
// initUi() creates, so the three calls must keep this order.
QuarnToolBar::QuarnToolBar(QWidget *parent)
    : kalui::Widget(parent)
    , m_form(new Ui::QuarnToolBar)
{
    m_form->setupUi(this);
    initUi();
    initConnection();
}

QuarnToolBar::~QuarnToolBar()
{
    // The form object only holds pointers; the widgets it names are children of this one and are
    // deleted by Qt.
    delete m_form;
}

// The button starts without a parent; adding it to the layout gives it one, and with that an
// owner. Buttons stand in the row in the order of the calls to this method.
BaseConfigButon *QuarnToolBar::createButton(const QString &text, const QString &image, const QString &disabledImage)
{
    auto *button = new BaseConfigButon(text, kImages + image, QString(), nullptr);
    button->setDisabledStyle(QString(), kImages + disabledImage, QString());
    m_form->horizontalLayout_2->addWidget(button);
    return button;
}

void QuarnToolBar::initUi()
{
    setFixedHeight(kToolBarHeight);
    m_refreshBtn = createButton(tr("Refresh"), QStringLiteral("ic_refresh_nor.png"),
                                QStringLiteral("ic_refresh_dis.png"));
    m_addBtn = createButton(tr("Add"), QStringLiteral("ic_add.png"), QStringLiteral("ic_add_dis.png"));
    m_activeBtn = createButton(tr("Active"), QStringLiteral("ic_active_nor.png"), QStringLiteral("ic_active_dis.png"));
    m_resetBtn = createButton(tr("Reset Password"), QStringLiteral("ic_reset_Password_nor.png"),
                              QStringLiteral("ic_reset_Password_dis.png"));
    m_modifyBtn = createButton(tr("Modify Network"), QStringLiteral("ic_edit_nor.png"),
                               QStringLiteral("ic_edit_dis.png"));
    m_oneKeyOperateBtn = createButton(tr("One Key Operate"), QStringLiteral("ic_quickSettings_nor.png"),
                                      QStringLiteral("ic_quickSettings_dis.png"));
    m_oneKeyConfigBtn = createButton(tr("One Key Config"), QStringLiteral("ic_setting_nor.png"),
                                     QStringLiteral("ic_setting_dis.png"));
    m_addBtn->setCheckable(true);
    m_activeBtn->setCheckable(true);
    // Add has no command code and so no entry here: button(code) never returns it, and
    // setCommandAvailable() cannot withdraw it.
    m_buttons = {{int(QuarnOperateType::Refresh), m_refreshBtn},
                 {int(QuarnOperateType::ModifyNetwork), m_modifyBtn},
                 {int(QuarnOperateType::Active), m_activeBtn},
                 {int(QuarnOperateType::ResetPassword), m_resetBtn},
                 {int(QuarnOperateType::OneKeyConfig), m_oneKeyConfigBtn},
                 {int(QuarnOperateType::OneKeyOperate), m_oneKeyOperateBtn}};

    auto *hint = new QLabel(this);
    hint->setFixedSize(16, 32);
    hint->setPixmap(QPixmap(QStringLiteral(":/CorvexFunc/Public/Image/Public/ic_tips_16x16.png")));
    hint->setToolTip(tr("One-key configuration is a batch-batch operation for bulk equipment."));
    m_form->horizontalLayout_3->addWidget(hint);

    m_loginWidget = new LogInWidget(this);
    m_loginWidget->setPopupButton(m_addBtn);
    m_loginWidget->hide();

    m_form->searchLineEdit->setLayoutDirection(Qt::RightToLeft);
    m_form->searchLineEdit->lineEdit()->setPlaceholderText(tr("Filter"));
    m_form->searchLineEdit->searchButton()->setEnabled(false);
}

void QuarnToolBar::initConnection()
{
    for (BaseConfigButon *button :
         {m_refreshBtn, m_addBtn, m_activeBtn, m_resetBtn, m_modifyBtn, m_oneKeyOperateBtn, m_oneKeyConfigBtn})
        CORVEX_CHECK_CONNECT(connect(button, &QToolButton::clicked, this, &QuarnToolBar::onOperateBtnClicked));
    CORVEX_CHECK_CONNECT(connect(m_loginWidget, &LogInWidget::signalLogIn, this, &QuarnToolBar::signalLogIn));
    CORVEX_CHECK_CONNECT(
        connect(m_form->searchLineEdit, &kalui::SearchEdit::textChanged, this, &QuarnToolBar::signalSearchTextChanged));
}

void QuarnToolBar::onOperateBtnClicked()
{
    // sender() is null when the slot is called directly instead of through a signal; such a call
    // does nothing.
    auto *button = qobject_cast<BaseConfigButon *>(sender());
    if (!button)
        return;
    if (button == m_addBtn) {
        showLoginPopup();
        return;
    }
    // Without the explicit -1, key() would return 0 for a button that is not in the hash, and 0 is
    // the code of Refresh.
    const int code = m_buttons.key(button, -1);
    if (code >= 0)
        emit signalOperateBtnClicked(QuarnOperateType(code));
}

// Opens the pop-up above the Add button, shifted 8 pixels to the left and overlapping the button's
// top edge by 4. With the button's corner at (300, 700) and a pop-up height of 200, it goes to
// (292, 504).
void QuarnToolBar::showLoginPopup()
{
    const QPoint corner = m_addBtn->mapToGlobal(QPoint(0, 0));
    m_loginWidget->clearPassword();
    const int popupHeight = m_loginWidget->height();
    m_loginWidget->resetAndShow();
    m_loginWidget->move(corner.x() - 8, corner.y() - popupHeight + 4);
    // Add is checkable, so a click on it while it is checked has just unchecked it; this keeps it
    // checked whenever the pop-up opens.
    m_addBtn->setChecked(true);
}

void QuarnToolBar::setTotalNumberText(const QString &text)
{
    m_form->deviceCountsLabel->setText(text);
}

QString QuarnToolBar::totalNumberText() const
{
    return m_form->deviceCountsLabel->text();
}

// A button that setCommandAvailable() was never called for has no entry and counts as available.
void QuarnToolBar::setEnabledIfAvailable(BaseConfigButon *button, bool enabled)
{
    button->setEnabled(enabled && !m_withdrawn.value(button, false));
}

void QuarnToolBar::setSwitchable(bool add, bool active, bool reset, bool modify, bool oneKeyOperate)
{
    setEnabledIfAvailable(m_addBtn, add);
    setEnabledIfAvailable(m_activeBtn, active);
    setEnabledIfAvailable(m_resetBtn, reset);
    setEnabledIfAvailable(m_modifyBtn, modify);
    setEnabledIfAvailable(m_oneKeyOperateBtn, oneKeyOperate);
}

// Reset Password needs exactly one selected row: a count of 3 enables the other four buttons and
// leaves it off.
void QuarnToolBar::setButtonsBySelection(int count)
{
    if (count == 0)
        setSwitchable(false, false, false, false, false);
    else
        setSwitchable(true, true, count == 1, true, true);
}

void QuarnToolBar::setButtonsForInactive()
{
    setSwitchable(false, true, false, false, true);
}

// The count matters to Reset Password alone; Active is off whatever the count.
void QuarnToolBar::setButtonsForActive(int count)
{
    setSwitchable(true, false, count == 1, true, true);
}

void QuarnToolBar::setButtonsDisabled()
{
    setSwitchable(false, false, false, false, false);
}

// Making a command available again enables only Refresh and One Key Config at once, because no
// selection rule touches them. The others stay as they are until the next setButtons... call,
// which knows the selection.
void QuarnToolBar::setCommandAvailable(QuarnOperateType code, bool available)
{
    BaseConfigButon *target = button(code);
    // A code without a button, such as End, yields null from the hash and is ignored.
    if (!target)
        return;
    m_withdrawn.insert(target, !available);
    if (!available)
        target->setEnabled(false);
    else if (target == m_refreshBtn || target == m_oneKeyConfigBtn)
        target->setEnabled(true);
}

void QuarnToolBar::getLoginInfo(QString &userName, QString &password) const
{
    m_loginWidget->getLoginInfo(userName, password);
}

void QuarnToolBar::clearLoginPassword()
{
    m_loginWidget->clearPassword();
}

void QuarnToolBar::setSearchText(const QString &text)
{
    m_form->searchLineEdit->setText(text);
}

} // namespace CorvexPlugin
