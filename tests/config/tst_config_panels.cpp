/*
 * Checks the activation, login, CGI and restore panels: what confirming accepts, which tip a
 * refusal shows and how saved values come back. Fields are filled directly or by simulated keys,
 * the confirm slot is called, and signals, labels and getters are read. Loss of the window focus
 * is simulated by sending the event straight to the panel, so the result does not depend on the
 * desktop. The panels are built anew for each run, so no state passes between rows.
 */
#include "ConfigTestSupport.h"

#include "ui/SimpleWidget/ActiveWidget/ActiveWidget.h"
#include "ui/SimpleWidget/CGIWidget/CGIWidget.h"
#include "ui/SimpleWidget/LogInWidget/LogInWidget.h"
#include "ui/SimpleWidget/RestoreDefaultDialog/RestoreDefaultDialog.h"

#include "kalui/CheckBox.h"
#include "kalui/MultiStateLineEdit.h"
#include "kalui/RadioButton.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace CorvexPlugin;

namespace {
template <typename T>
T *child(const QWidget *form, const char *name)
{
    // Gives null for an unknown name or another type; callers do not check, so names must match
    // the form.
    return form->findChild<T *>(QLatin1String(name));
}

QString levelWord(const QWidget *form, const char *name)
{
    return child<QLabel>(form, name)->text();
}
} // namespace

class TestConfigPanels : public QObject
{
    Q_OBJECT

private slots:
    void activationChecks_data();
    void activationChecks();
    void activationClipboardAndClose();
    void loginChecks_data();
    void loginChecks();
    void loginReopen();
    void cgiPanel();
    void restoreType_data();
    void restoreType();
};

void TestConfigPanels::activationChecks_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("outcome"); // the message, or "ok"
    const QString range = QStringLiteral("Valid password range [8-16].");
    QTest::newRow("empty") << QString() << QString() << QString() << QStringLiteral("The password can not be empty.");
    QTest::newRow("blanks are empty") << QStringLiteral("   ") << QStringLiteral("   ") << QString()
                                      << QStringLiteral("The password can not be empty.");
    // "abc" would also fail the strength rule, so this row shows that the comparison comes first.
    QTest::newRow("mismatch before strength") << QStringLiteral("abc") << QStringLiteral("abd") << QString()
                                              << QStringLiteral("The password you typed do not match.");
    // Three kinds of characters, but only three characters: variety does not make up for length.
    QTest::newRow("short") << QStringLiteral("Ab1") << QStringLiteral("Ab1") << QString() << range;
    QTest::newRow("one class") << QStringLiteral("abcdefgh") << QStringLiteral("abcdefgh") << QString() << range;
    // Contains the user name too, but letters of one kind fail the strength rule, and that message
    // wins.
    QTest::newRow("admin at level 0") << QStringLiteral("adminadmin") << QStringLiteral("adminadmin") << QString()
                                      << range;
    // Letters and digits reach "Weak", which is enough to pass the strength rule, so the user name
    // check is what refuses it. The capitals show that this check ignores case.
    QTest::newRow("admin at level 1") << QStringLiteral("ADMIN1234") << QStringLiteral("ADMIN1234")
                                      << QStringLiteral("Weak")
                                      << QStringLiteral("The password can not contain username.");
    QTest::newRow("weak") << QStringLiteral("abcd1234") << QStringLiteral("abcd1234") << QStringLiteral("Weak")
                          << QStringLiteral("ok");
    // Ten characters typed, eight after trimming. The confirmation has no blanks, so both must be
    // trimmed before they are compared.
    QTest::newRow("strong, blanks dropped") << QStringLiteral(" Abcd123! ") << QStringLiteral("Abcd123!")
                                            << QStringLiteral("Strong") << QStringLiteral("ok");
}

void TestConfigPanels::activationChecks()
{
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, level);
    QFETCH(QString, outcome);
    ActiveWidget form;
    form.setPasswords(password, confirmation);
    // Read before confirming, so the level has to follow from the passwords alone.
    QCOMPARE(levelWord(&form, "m_labelLevel"), level);
    QSignalSpy activated(&form, &ActiveWidget::signalsActive);
    form.onConfirmButtonClicked();
    QStringList shown;
    // The panel has two hint lines. The test accepts the message in either, but a refusal must
    // show exactly one of them.
    for (const char *line : {"newPswHintLabel", "confirmPswLabel"}) {
        if (child<QLabel>(&form, line)->isVisibleTo(&form))
            shown << child<QLabel>(&form, line)->text();
    }
    if (outcome == QLatin1String("ok")) {
        QCOMPARE(activated.count(), 1);
        QCOMPARE(form.getPassword(), password.trimmed());
        QVERIFY(shown.isEmpty());
        // Clearing comes after the comparison above, which still needs the password.
        form.clearPasswords();
        QVERIFY(form.getPassword().isEmpty());
        return;
    }
    QCOMPARE(activated.count(), 0);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith(outcome), qPrintable(shown.first()));
}

void TestConfigPanels::activationClipboardAndClose()
{
    QWidget owner;
    QPushButton button(&owner);
    button.setCheckable(true);
    button.setChecked(true);
    // Declared after its parent, so it is destroyed first and detaches itself. In the reverse
    // order the parent would try to delete an object on the stack.
    ActiveWidget form(&owner);
    form.setPopupButton(&button);
    QLineEdit *field = form.passwordEdit();
    field->setText(QStringLiteral("Secret12"));
    // Differs from the field's text, so a copy, cut or paste that gets through changes one of the
    // two.
    QGuiApplication::clipboard()->setText(QStringLiteral("outside"));
    for (const QKeySequence::StandardKey key : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste}) {
        field->selectAll();
        const QKeySequence sequence(key);
        // A key sequence entry packs key and modifiers into one number, while QKeyEvent wants them
        // apart. Ctrl+C, for instance, splits into the C key and the control modifier.
        QKeyEvent press(QEvent::KeyPress, sequence[0] & ~Qt::KeyboardModifierMask,
                        Qt::KeyboardModifiers(sequence[0] & Qt::KeyboardModifierMask));
        QCoreApplication::sendEvent(field, &press);
    }
    // Both comparisons are needed: a paste alone would change only the field, a copy alone only
    // the clipboard.
    QCOMPARE(field->text(), QStringLiteral("Secret12"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("outside"));
    field->clear();
    // Eighteen keys are typed and the last two must be dropped.
    QTest::keyClicks(field, QStringLiteral("0123456789abcdefXY"));
    QCOMPARE(field->text().size(), 16);
    form.show();
    QSignalSpy closed(&form, &ActiveWidget::signalWidgetClose);
    QEvent deactivate(QEvent::WindowDeactivate);
    // Stands for the user clicking into another window; the panel should then close, report it
    // once and release its button.
    QCoreApplication::sendEvent(&form, &deactivate);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!form.isVisible());
    QVERIFY(!button.isChecked());
    form.disableAutoClose();
    form.show();
    // The same event again, this time expected to leave the panel open.
    QCoreApplication::sendEvent(&form, &deactivate);
    QVERIFY(form.isVisible());
}

void TestConfigPanels::loginChecks_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("both empty") << QString() << QString() << QStringLiteral("Please input the username.");
    QTest::newRow("no password") << QStringLiteral("admin") << QString()
                                 << QStringLiteral("The password can not be empty.");
    // Unlike the activation password, the user name is not trimmed: three blanks count as a name
    // and are handed on unchanged.
    QTest::newRow("blank user name passes") << QStringLiteral("   ") << QStringLiteral("pw") << QStringLiteral("ok");
    QTest::newRow("initial user name") << QStringLiteral("admin") << QStringLiteral("Pass123") << QStringLiteral("ok");
}

void TestConfigPanels::loginChecks()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, outcome);
    LogInWidget form;
    form.show();
    child<kalui::MultiStateLineEdit>(&form, "editUserName")->setText(user);
    child<kalui::MultiStateLineEdit>(&form, "editPassword")->setText(password);
    QSignalSpy loggedIn(&form, &LogInWidget::signalLogIn);
    form.onConfirmLogin();
    QLabel *tip = child<QLabel>(&form, "tipLabel");
    if (outcome == QLatin1String("ok")) {
        QCOMPARE(loggedIn.count(), 1);
        // A successful login hides the panel, yet the getter below must still deliver what was
        // typed.
        QVERIFY(!form.isVisible());
        QString gotUser, gotPassword;
        form.getLoginInfo(gotUser, gotPassword);
        QCOMPARE(gotUser + QLatin1Char('|') + gotPassword, user + QLatin1Char('|') + password);
        return;
    }
    QCOMPARE(loggedIn.count(), 0);
    QVERIFY(tip->isVisibleTo(&form));
    QCOMPARE(tip->text(), outcome);
}

void TestConfigPanels::loginReopen()
{
    LogInWidget form;
    auto *user = child<kalui::MultiStateLineEdit>(&form, "editUserName");
    auto *password = child<kalui::MultiStateLineEdit>(&form, "editPassword");
    QCOMPARE(user->text(), QStringLiteral("admin"));
    user->clear();
    // Typed key by key so that the field's own filtering applies. Of the special characters only
    // the backslash is kept.
    QTest::keyClicks(user, QStringLiteral("a\"/*:<>?|\\b"));
    QCOMPARE(user->text(), QStringLiteral("a\\b"));
    user->clear();
    form.show();
    // The user name is empty at this point, so confirming brings up the tip.
    form.onConfirmLogin();
    QFrame *tip = child<QFrame>(&form, "tipFrame");
    QVERIFY(tip->isVisibleTo(&form));
    // The tip concerns the user name, so a click into the password field must leave it standing;
    // only a click into the user name field removes it.
    QTest::mouseClick(password, Qt::LeftButton);
    QVERIFY(tip->isVisibleTo(&form));
    QTest::mouseClick(user, Qt::LeftButton);
    QVERIFY(!tip->isVisibleTo(&form));
    user->setText(QStringLiteral("operator"));
    password->setText(QStringLiteral("secret"));
    form.onConfirmLogin();
    // What the discovery tool bar does on "Add": the password goes, the user name stays.
    form.clearPassword();
    form.resetAndShow();
    QCOMPARE(user->text(), QStringLiteral("operator"));
    QVERIFY(password->text().isEmpty());
}

void TestConfigPanels::cgiPanel()
{
    QWidget page;
    CGIWidget panel(false, &page);
    // Put to the test at the end, where the panel must survive a deactivation.
    panel.setAutoClose(false);
    auto *box = child<kalui::CheckBox>(&panel, "cgiCheckBox");
    auto *digest = child<kalui::RadioButton>(&panel, "digestRadioButton");
    auto *both = child<kalui::RadioButton>(&panel, "digesrAndBaiscRadioButton");
    QCOMPARE(panel.lastFocusWidget(), both);
    CgiSettingInfo info;
    panel.setCgiConfig({true, 1});
    QVERIFY(box->isChecked() && both->isChecked() && both->isEnabled());
    panel.getCgiConfig(info);
    QCOMPARE(QStringLiteral("%1 %2").arg(int(info.enable)).arg(info.authType), QStringLiteral("1 1"));
    // Switched off, the combined button must stay marked but be disabled, and the type is still
    // read back as 2.
    panel.setCgiConfig({false, 2});
    QVERIFY(!box->isChecked() && both->isChecked() && !both->isEnabled());
    panel.getCgiConfig(info);
    QCOMPARE(QStringLiteral("%1 %2").arg(int(info.enable)).arg(info.authType), QStringLiteral("0 2"));
    // Switching the box on by hand selects digest, although the combined button was marked until
    // now.
    box->setChecked(true);
    QVERIFY(digest->isChecked());
    panel.show();
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&panel, &deactivate);
    QVERIFY(panel.isVisible());
}

void TestConfigPanels::restoreType_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("type");
    // -100 is only a marker of this test: no saved value is applied and the simple button is
    // checked directly.
    QTest::newRow("fresh") << -100 << 1;
    QTest::newRow("simple") << 1 << 1;
    QTest::newRow("complete") << 2 << 2;
    QTest::newRow("zero stays simple") << 0 << 1;
    QTest::newRow("three stays simple") << 3 << 1;
}

void TestConfigPanels::restoreType()
{
    QFETCH(int, saved);
    QFETCH(int, type);
    RestoreDefaultDialog dialog;
    // Every row starts from the complete restore. The rows for 0 and 3 therefore prove that such
    // values switch back to simple and are not merely ignored.
    dialog.setRestoreType(1, 2);
    if (saved != -100)
        dialog.setRestoreType(1, saved);
    else
        child<kalui::RadioButton>(&dialog, "simpleRestoreBtn")->setChecked(true);
    QCOMPARE(dialog.getRestoreType(), type);
    // The calls above all pass 1 as the first argument, so the reboot box must be checked in each
    // row.
    QVERIFY(dialog.isRebootChecked());
    // The focus widget has to follow the selected type, so it is compared by object name.
    QCOMPARE(dialog.lastFocusWidget()->objectName(),
             QLatin1String(type == 1 ? "simpleRestoreBtn" : "CompleteRestoreBtn"));
    // Closing the modal run is no confirmation.
    ModalScript script(0);
    QCOMPARE(kalui::ExecModal(&dialog), 0);
}

QTEST_MAIN(TestConfigPanels)
#include "tst_config_panels.moc"
