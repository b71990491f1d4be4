#pragma once

// The discovery page of a shown main window, driven as a user drives it: tick one row, activate it from the tool
// bar through the panel, read the error list. Only for tests that link CorvexPluginUi.
#include "PageFixture.h"

#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/Common/ErrorList/ErrorModel.h"
#include "ui/BaseWidget/ActiveDialog/ActiveDialog.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/MainWindow.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"

#include "kalui/PushButton.h"

#include <QLineEdit>
#include <QStringList>
#include <QtTest>

namespace DiscoveryWindowDriver {

// Error list rows of the address (whose details contain `details`, when given).
inline int errorRows(CorvexPlugin::MainWindow *window, const QString &address, const QString &details = QString())
{
    CorvexPlugin::ErrorModel *errors = window->errorWidget()->errorModel();
    int rows = 0;
    for (int row = 0; row < errors->rowCount(); ++row)
        rows += errors->index(row, CorvexPlugin::ErrorModel::IpColumn).data().toString() == address
            && errors->index(row, CorvexPlugin::ErrorModel::DetailsColumn).data().toString().contains(details);
    return rows;
}

// Ticks the row of the MAC alone, activates it from the tool bar with the password and confirms the panel; the
// tip shown (message boxes are kept in `tips`, see PageFixture::answerDialogsKeepingTexts), or what went wrong.
inline QString activateFromToolBar(CorvexPlugin::MainWindow *window, const QString &mac, const QString &password,
                                   QStringList &tips)
{
    using namespace CorvexPlugin;
    QuarnFuncWidget *page = window->quarnFuncWidget();
    QuarnFuncModel *model = page->model();
    const int row = model->rowOf(mac);
    if (row < 0)
        return QStringLiteral("no row of %1").arg(mac);
    for (int r = 0; r < model->rowCount(); ++r)
        PageFixture::tick(model, r, r == row);
    BaseConfigButon *activate = page->toolBar()->button(QuarnOperateType::Active);
    if (!activate || !activate->isEnabled())
        return QStringLiteral("Activate is not enabled");
    QTest::mouseClick(activate, Qt::LeftButton);
    auto *panel = window->findChild<ActiveDialog *>();
    const auto settled = [window] { return window->panelAnimation()->state() == QAbstractAnimation::Stopped; };
    if (!panel || !QTest::qWaitFor(settled))
        return QStringLiteral("no activation panel");
    panel->findChild<QLineEdit *>(QStringLiteral("m_lineEditNewPassword"))->setText(password);
    panel->findChild<QLineEdit *>(QStringLiteral("m_lineEditConfirmPassword"))->setText(password);
    tips.clear();
    QTest::mouseClick(panel->confirmButton(), Qt::LeftButton);
    const QString tip = tips.size() == 1 ? tips.first() : QStringLiteral("%1 tips").arg(tips.size());
    if (panel->isVisible())
        window->onCancelButtonClicked();
    if (!QTest::qWaitFor(settled))
        return QStringLiteral("the panel stays: ") + tip;
    return tip;
}

} // namespace DiscoveryWindowDriver
