#pragma once

#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnOperateType.h"

#include "kalui/Widget.h"

#include <QHash>

namespace Ui {
class QuarnToolBar;
}

namespace CorvexPlugin {

class BaseConfigButon;
class LogInWidget;

// The strip above the discovery table: the device count, seven command buttons, the hint on the one-key commands
// and the search box. It does nothing itself: a button becomes a command code, "Add" opens the login pop-up whose
// confirmation comes out as signalLogIn.
class QuarnToolBar : public kalui::Widget
{
    Q_OBJECT

public:
    explicit QuarnToolBar(QWidget *parent = nullptr);
    ~QuarnToolBar() override;

    void setTotalNumberText(const QString &text);
    QString totalNumberText() const;

    // The enable rules of the five switchable buttons (Add, Active, Reset Password, Modify Network, One Key
    // Operate); Refresh and One Key Config stay enabled unless withdrawn.
    void setButtonsBySelection(int count);
    void setButtonsForInactive();
    void setButtonsForActive(int count);
    void setButtonsDisabled();

    // A withdrawn command stays disabled whatever the selection enables (nobody in the window carries it out).
    void setCommandAvailable(QuarnOperateType code, bool available);

    void getLoginInfo(QString &userName, QString &password) const;
    // Empties the pop-up's password once it has been read for an add.
    void clearLoginPassword();

    BaseConfigButon *button(QuarnOperateType code) const { return m_buttons.value(int(code)); }
    BaseConfigButon *addButton() const { return m_addBtn; }
    LogInWidget *loginWidget() const { return m_loginWidget; }
    void setSearchText(const QString &text);

signals:
    void signalOperateBtnClicked(CorvexPlugin::QuarnOperateType type);
    void signalLogIn();
    void signalSearchTextChanged(const QString &text);

public slots:
    void onOperateBtnClicked();

private:
    void initUi();
    void initConnection();
    BaseConfigButon *createButton(const QString &text, const QString &image, const QString &disabledImage);
    void showLoginPopup();
    // Add, Active, Reset Password, Modify Network, One Key Operate.
    void setSwitchable(bool add, bool active, bool reset, bool modify, bool oneKeyOperate);
    void setEnabledIfAvailable(BaseConfigButon *button, bool enabled);

    Ui::QuarnToolBar *m_form = nullptr;
    BaseConfigButon *m_refreshBtn = nullptr;
    BaseConfigButon *m_addBtn = nullptr;
    BaseConfigButon *m_activeBtn = nullptr;
    BaseConfigButon *m_resetBtn = nullptr;
    BaseConfigButon *m_modifyBtn = nullptr;
    BaseConfigButon *m_oneKeyOperateBtn = nullptr;
    BaseConfigButon *m_oneKeyConfigBtn = nullptr;
    LogInWidget *m_loginWidget = nullptr;
    QHash<int, BaseConfigButon *> m_buttons;
    QHash<BaseConfigButon *, bool> m_withdrawn;
};

} // namespace CorvexPlugin
