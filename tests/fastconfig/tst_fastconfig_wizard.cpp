// The one-key wizard: its four steps, the checks that keep it on a step, and what Save keeps.
#include "controller/BatchControl/FastConfigTask/FastConfigSettings.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigAterAddDialog.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigQUARNDialog.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigSettingDialog.h"
#include "ui/BaseWidget/FastConfigSettingDialog/TabButton.h"
#include "ui/SimpleWidget/ActiveWidget/ActiveWidget.h"

#include "DialogTestSupport.h"
#include "TestProgramFolder.h"

#include "kalui/PathComboBox.h"
#include "kalui/PushButton.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using namespace CorvexPlugin;
using Wizard = FastConfigSettingDialog;

namespace {

// Walks the four-step wizard the way a user does, through widgets found by object name, and
// compares what it shows with what getFastConfigSettings() returns. Next checks the current page
// and moves on only when the page is accepted; on the last step the same button saves. What is
// typed stays in the pages until Save, and resetSteps() goes back to the first step and shows the
// saved values again. Each test builds its own wizard, so no settings pass from one to another.
const QString kPassword = QStringLiteral("Corvex2024");

// Searches all levels below the parent and returns null when the name or the type does not match.
// Callers use the result unchecked, so an object renamed in the dialog crashes a test instead of
// failing a comparison.
template <typename T>
T *child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Searches inside the button bar only, so a button of the same name on one of the pages is not
// picked up.
QPushButton *button(const Wizard &wizard, const char *name)
{
    return child<QPushButton>(child<QWidget>(&wizard, "ctrlFrame"), name);
}

// Also finds a box whose page is not shown, which lets a test tick it before the wizard gets
// there.
QCheckBox *followUpBox(const Wizard &wizard, const char *name)
{
    return child<QCheckBox>(child<QWidget>(&wizard, "followUpPage"), name);
}

// Reads the page on display, independently of currentStep(), so the tests can show that the two
// agree.
int shownPage(const Wizard &wizard)
{
    return child<QStackedWidget>(&wizard, "stackedWidget")->currentIndex();
}

void typePassword(Wizard &wizard, const QString &password, const QString &confirmation)
{
    wizard.passwordForm()->setPasswords(password, confirmation);
}

// Opens the wizard with a valid password typed; returns its Next button.
QPushButton *openWithPassword(Wizard &wizard)
{
    wizard.show();
    // Has to come before the password is typed, because it refills the password fields from the
    // saved settings and would wipe the text.
    wizard.resetSteps();
    typePassword(wizard, kPassword, kPassword);
    // The same button serves all steps and only its caption changes to Save, so callers keep the
    // pointer for the whole walk.
    return button(wizard, "nextBtn");
}

// The captions' names, which give them their look: "P" for the current step, "-" for the others.
QString captionMarks(const Wizard &wizard)
{
    QString marks;
    for (const char *name : {"PwdLabel", "QUARNConfigLabel", "AfterAddDevLabel", "FollowUpLabel"}) {
        const bool current = child<QLabel>(&wizard, (QByteArray(name) + "_Checked").constData()) != nullptr;
        const bool other = child<QLabel>(&wizard, (QByteArray(name) + "_UnChecked").constData()) != nullptr;
        // A question mark means the caption was found under both names or under neither, so a
        // half-finished change of step shows up. The second step reads "-P--".
        marks += current && !other ? QLatin1Char('P') : (!current && other ? QLatin1Char('-') : QLatin1Char('?'));
    }
    return marks;
}

} // namespace

class TestFastconfigWizard : public QObject
{
    Q_OBJECT

private:
    TestProgramFolder m_folder;

private slots:
    void firstOpening();
    void passwordKeepsTheFirstStep_data();
    void passwordKeepsTheFirstStep();
    void walkAndSave();
    void networkPageCheckedOnlyWhenTicked();
    void hiddenRebootIsStoredOff();
    void previousFromLastStep();
    void cancelKeepsTheSavedSettings();
    void tabChainEndsWithTheButtons();
    void videoFileReadOnNext_data();
    void videoFileReadOnNext();
};

void TestFastconfigWizard::firstOpening()
{
    Wizard wizard;
    wizard.resetSteps();
    // The step number and the visible page are checked separately, since either could be reset
    // without the other.
    QCOMPARE(wizard.currentStep(), int(Wizard::PasswordStep));
    QCOMPARE(shownPage(wizard), 0);
    QVERIFY(wizard.passwordForm()->passwordEdit()->text().isEmpty());
    QVERIFY(!wizard.networkPage()->isModifyChecked());
    QCOMPARE(child<QLineEdit>(wizard.networkPage(), "m_lineEditStartIp")->text(), QStringLiteral("10.17.138.200"));
    QCOMPARE(child<QLineEdit>(wizard.networkPage(), "m_lineEditPort")->text(), QStringLiteral("8000"));
    for (int tab = 0; tab < FastConfigAterAddDialog::TabCount; ++tab)
        QVERIFY(!wizard.afterAddPage()->tabButton(tab)->isChecked());
    QVERIFY(!followUpBox(wizard, "deleteCheckBox")->isChecked());
    QVERIFY(!followUpBox(wizard, "rebootCheckBox")->isChecked());
    QVERIFY(!button(wizard, "backBtn")->isEnabled());
    QCOMPARE(button(wizard, "nextBtn")->text(), QStringLiteral("Next"));
    QCOMPARE(captionMarks(wizard), QStringLiteral("P---"));
    // Asks about the saved settings, not about the text in the password fields.
    QVERIFY(!wizard.hasPassword());
    QCOMPARE(child<QWidget>(&wizard, "FastCfg_PswInputWidget")->width(), 354);
    // The buttons take the focus by Tab only.
    for (const char *name : {"backBtn", "nextBtn", "cancelBtn"})
        QCOMPARE(button(wizard, name)->focusPolicy(), Qt::TabFocus);
}

void TestFastconfigWizard::passwordKeepsTheFirstStep_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << ""
                           << "The password can not be empty.";
    // Either password would pass alone, so only the comparison of the two can refuse this pair.
    QTest::newRow("differs") << kPassword << "Corvex2025"
                             << "The password you typed do not match.";
    // Three characters, below the minimum of 8; both fields agree, so the mismatch rule does not
    // apply.
    QTest::newRow("weak") << "abc"
                          << "abc"
                          << "Valid password range [8-16].";
    // Ten characters lie within the range of 8 to 16, so the refusal comes from the "admin"
    // inside.
    QTest::newRow("user name") << "admin12345"
                               << "admin12345"
                               << "The password can not contain username.";
}

void TestFastconfigWizard::passwordKeepsTheFirstStep()
{
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    Wizard wizard;
    wizard.resize(1200, 760);
    wizard.show();
    wizard.resetSteps();
    typePassword(wizard, password, confirmation);
    QTest::mouseClick(button(wizard, "nextBtn"), Qt::LeftButton);
    QCOMPARE(wizard.currentStep(), int(Wizard::PasswordStep));
    QCOMPARE(shownPage(wizard), 0);
    bool shown = false;
    for (const QLabel *label : wizard.passwordForm()->getSetupUiWidget()->findChildren<QLabel *>())
        shown = shown || (label->isVisibleTo(&wizard) && label->text().startsWith(message));
    QVERIFY2(shown, qPrintable(message));
}

void TestFastconfigWizard::walkAndSave()
{
    Wizard wizard;
    QSignalSpy closing(&wizard, &Wizard::signalCancelButtonClicked);
    QSignalSpy confirm(&wizard, &Wizard::signalCofirmButtonClicked);
    QPushButton *next = openWithPassword(wizard);
    next->click();
    QCOMPARE(wizard.currentStep(), int(Wizard::NetworkStep));
    QCOMPARE(captionMarks(wizard), QStringLiteral("-P--"));
    QVERIFY(button(wizard, "backBtn")->isEnabled());

    child<QCheckBox>(wizard.networkPage(), "enableCheckBox")->setChecked(true);
    // Only start address and gateway are changed; the port stays at 8000, which the saved record
    // has to show as well.
    child<QLineEdit>(wizard.networkPage(), "m_lineEditStartIp")->setText(QStringLiteral("127.0.0.10"));
    child<QLineEdit>(wizard.networkPage(), "m_lineEditGateway")->setText(QStringLiteral("127.0.0.254"));
    next->click();
    QCOMPARE(wizard.currentStep(), int(Wizard::AfterAddStep));

    FastConfigAterAddDialog *afterAdd = wizard.afterAddPage();
    // Ticking the tab enables the action and the radio button inside it says what to do; both are
    // stored, as enabled and open.
    afterAdd->tabButton(FastConfigAterAddDialog::UpnpTab)->setChecked(true);
    child<QRadioButton>(afterAdd, "upnpOpenRadioButton")->setChecked(true);
    afterAdd->tabButton(FastConfigAterAddDialog::CgiTab)->setChecked(true);
    next->click();
    QCOMPARE(wizard.currentStep(), int(Wizard::FollowUpStep));
    QCOMPARE(next->text(), QStringLiteral("Save"));
    QVERIFY(followUpBox(wizard, "rebootCheckBox")->isVisibleTo(&wizard));
    followUpBox(wizard, "deleteCheckBox")->setChecked(true);
    followUpBox(wizard, "rebootCheckBox")->setChecked(true);
    QCOMPARE(captionMarks(wizard), QStringLiteral("---P"));
    QVERIFY(!wizard.hasPassword()); // nothing kept before Save

    next->click();
    QCOMPARE(closing.count(), 1); // Save ends like Cancel
    QCOMPARE(confirm.count(), 0);
    // Save sends the closing signal but leaves the step alone; going back to the first step is
    // left to resetSteps().
    QCOMPARE(wizard.currentStep(), int(Wizard::FollowUpStep));
    QVERIFY(wizard.hasPassword());

    FastConfigSettings settings;
    wizard.getFastConfigSettings(settings);
    QCOMPARE(settings.adminPassword, kPassword);
    QVERIFY(settings.network.modifyNetParam);
    QCOMPARE(settings.network.startIp, QStringLiteral("127.0.0.10"));
    QCOMPARE(settings.network.gateway, QStringLiteral("127.0.0.254"));
    QCOMPARE(settings.network.port, 8000);
    QVERIFY(settings.afterAdd.upnp.enabled && settings.afterAdd.upnp.open);
    QVERIFY(settings.afterAdd.cgi.enabled);
    // Tabs that were not ticked are saved as disabled.
    QVERIFY(!settings.afterAdd.upgrade.enabled && !settings.afterAdd.restore.enabled);
    QVERIFY(settings.deleteDevice && settings.rebootDevice);

    // Reopening starts at the first step with the saved values shown again.
    wizard.resetSteps();
    QCOMPARE(wizard.currentStep(), int(Wizard::PasswordStep));
    QCOMPARE(captionMarks(wizard), QStringLiteral("P---"));
    QCOMPARE(next->text(), QStringLiteral("Next"));
    QCOMPARE(wizard.passwordForm()->passwordEdit()->text(), kPassword);
    // Both fields are refilled, so Next would accept the saved password without typing it again.
    QCOMPARE(wizard.passwordForm()->confirmPasswordEdit()->text(), kPassword);
    QVERIFY(wizard.networkPage()->isModifyChecked());
    QCOMPARE(child<QLineEdit>(wizard.networkPage(), "m_lineEditStartIp")->text(), QStringLiteral("127.0.0.10"));
    QVERIFY(afterAdd->tabButton(FastConfigAterAddDialog::UpnpTab)->isChecked());
    QVERIFY(child<QRadioButton>(afterAdd, "upnpOpenRadioButton")->isChecked());
    QVERIFY(followUpBox(wizard, "deleteCheckBox")->isChecked());
}

void TestFastconfigWizard::networkPageCheckedOnlyWhenTicked()
{
    Wizard wizard;
    QPushButton *next = openWithPassword(wizard);
    next->click();
    auto *startIp = child<QLineEdit>(wizard.networkPage(), "m_lineEditStartIp");
    // An address made of zeros is refused by the page's check, which makes it visible whether that
    // check runs at all.
    startIp->setText(QStringLiteral("0.0.0.0"));
    next->click(); // unticked: the fields are not looked at
    QCOMPARE(wizard.currentStep(), int(Wizard::AfterAddStep));
    QVERIFY(shownTips(wizard.networkPage()).isEmpty());
    button(wizard, "backBtn")->click();
    child<QCheckBox>(wizard.networkPage(), "enableCheckBox")->setChecked(true);
    // The same text as before is now refused, so the tick alone decides whether the fields are
    // checked.
    next->click();
    QCOMPARE(wizard.currentStep(), int(Wizard::NetworkStep));
    // Comparing the whole list also shows that no other field of the page raised a tip.
    QCOMPARE(shownTips(wizard.networkPage()),
             QStringList{QStringLiteral("IPV4AdrErrorFrame: IP Address not correct.")});
    child<QCheckBox>(wizard.networkPage(), "enableCheckBox")->setChecked(false);
    // Three presses follow: from the network page to the after-add page, on to the last step, and
    // Save.
    next->click();
    next->click();
    next->click(); // Save
    FastConfigSettings settings;
    wizard.getFastConfigSettings(settings);
    QVERIFY(!settings.network.modifyNetParam);
    // The zeros still typed in the field are not stored, because the box was unticked when Save
    // was pressed.
    QCOMPARE(settings.network.startIp, QStringLiteral("10.17.138.200")); // the kept value stays
}

void TestFastconfigWizard::hiddenRebootIsStoredOff()
{
    Wizard wizard;
    QPushButton *next = openWithPassword(wizard);
    next->click();
    next->click();
    FastConfigAterAddDialog *afterAdd = wizard.afterAddPage();
    afterAdd->tabButton(FastConfigAterAddDialog::RestoreTab)->setChecked(true);
    // A complete restore is stored as restoreType 2 and takes the reboot box off the last page.
    child<QRadioButton>(afterAdd, "CompleteRestoreBtn")->setChecked(true);
    // Ticked before its page is reached, to show that hiding the box does not untick it.
    followUpBox(wizard, "rebootCheckBox")->setChecked(true);
    next->click();
    QCOMPARE(wizard.currentStep(), int(Wizard::FollowUpStep));
    QVERIFY(!followUpBox(wizard, "rebootCheckBox")->isVisibleTo(&wizard));
    QVERIFY(followUpBox(wizard, "rebootCheckBox")->isChecked()); // the box keeps its state
    next->click();
    FastConfigSettings settings;
    wizard.getFastConfigSettings(settings);
    QVERIFY(settings.afterAdd.restore.enabled);
    QCOMPARE(settings.afterAdd.restore.restoreType, 2);
    // The stored value depends on the box being offered as well as on its tick, so code that reads
    // the box alone would get a different answer.
    QVERIFY(!settings.rebootDevice);

    // With a simple restore the box is offered again and its tick is kept.
    wizard.resetSteps();
    typePassword(wizard, kPassword, kPassword);
    next->click();
    next->click();
    child<QRadioButton>(afterAdd, "simpleRestoreBtn")->setChecked(true);
    // Ticked anew because the last Save stored the reboot as off, and resetSteps() shows the saved
    // values.
    followUpBox(wizard, "rebootCheckBox")->setChecked(true);
    next->click();
    QVERIFY(followUpBox(wizard, "rebootCheckBox")->isVisibleTo(&wizard));
    next->click();
    wizard.getFastConfigSettings(settings);
    QVERIFY(settings.rebootDevice);
}

void TestFastconfigWizard::previousFromLastStep()
{
    Wizard wizard;
    QPushButton *next = openWithPassword(wizard);
    QPushButton *back = button(wizard, "backBtn");
    next->click();
    next->click();
    next->click();
    QCOMPARE(next->text(), QStringLiteral("Save"));
    auto *fourth = child<QLabel>(&wizard, "fourthLabel");
    // Kept as an image while the fourth step is current, so that the label's look after going back
    // can be compared by content.
    const QImage current = fourth->pixmap(Qt::ReturnByValue).toImage();
    back->click();
    QCOMPARE(wizard.currentStep(), int(Wizard::AfterAddStep));
    QCOMPARE(shownPage(wizard), int(Wizard::AfterAddStep));
    QCOMPARE(next->text(), QStringLiteral("Next"));
    QCOMPARE(captionMarks(wizard), QStringLiteral("--P-"));
    QVERIFY(fourth->pixmap(Qt::ReturnByValue).toImage() != current); // back to its pending image
    // Going forward checks the page again.
    wizard.afterAddPage()->tabButton(FastConfigAterAddDialog::OrdalTab)->setChecked(true);
    next->click();
    QCOMPARE(wizard.currentStep(), int(Wizard::AfterAddStep));
    QCOMPARE(next->text(), QStringLiteral("Next"));
    // Two presses lead from the after-add page over the network page to the password page.
    back->click();
    back->click();
    QCOMPARE(wizard.currentStep(), int(Wizard::PasswordStep));
    QVERIFY(!back->isEnabled());
    // click() does nothing on a disabled button, so the page cannot go below 0.
    back->click();
    QCOMPARE(shownPage(wizard), 0);
}

void TestFastconfigWizard::cancelKeepsTheSavedSettings()
{
    Wizard wizard;
    QSignalSpy closing(&wizard, &Wizard::signalCancelButtonClicked);
    // The close button has a signal of its own, while Cancel shares its signal with Save.
    QSignalSpy closed(&wizard, &Wizard::signalCloseButtonClicked);
    openWithPassword(wizard)->click();
    button(wizard, "cancelBtn")->click();
    QCOMPARE(closing.count(), 1);
    // A typed but unsaved password is no password for a run.
    QVERIFY(!wizard.hasPassword());
    FastConfigSettings settings;
    wizard.getFastConfigSettings(settings);
    QVERIFY(settings.adminPassword.isEmpty());
    child<QPushButton>(&wizard, "closeButton")->click();
    QCOMPARE(closed.count(), 1);
    wizard.resetSteps();
    // The typed password is gone because resetSteps() refills the field from the saved settings,
    // where it is empty.
    QVERIFY(wizard.passwordForm()->passwordEdit()->text().isEmpty());
}

void TestFastconfigWizard::tabChainEndsWithTheButtons()
{
    Wizard wizard;
    wizard.show();
    wizard.resetSteps();
    QLineEdit *confirmation = wizard.passwordForm()->confirmPasswordEdit();
    // The last input of the page leads to the three buttons in their order, so Tab does not pass
    // through inputs on hidden pages first.
    QCOMPARE(confirmation->nextInFocusChain(), static_cast<QWidget *>(button(wizard, "backBtn")));
    QCOMPARE(button(wizard, "backBtn")->nextInFocusChain(), static_cast<QWidget *>(button(wizard, "nextBtn")));
    QCOMPARE(button(wizard, "nextBtn")->nextInFocusChain(), static_cast<QWidget *>(button(wizard, "cancelBtn")));
    typePassword(wizard, kPassword, kPassword);
    button(wizard, "nextBtn")->click();
    // The link has to be set anew at each change of step, because every page has its own last
    // input.
    QCOMPARE(wizard.networkPage()->lastFocusWidget()->nextInFocusChain(),
             static_cast<QWidget *>(button(wizard, "backBtn")));
    // Leaving Cancel by Tab wraps round to the page's first input.
    QApplication::setActiveWindow(&wizard);
    // The signal is emitted directly in place of a Tab key press. The cast holds only as long as
    // the dialog builds Cancel as a kalui::PushButton.
    emit static_cast<kalui::PushButton *>(button(wizard, "cancelBtn"))->SignalFocusOut();
    QVERIFY(wizard.networkPage()->firstFocusWidget()->hasFocus());
}

void TestFastconfigWizard::videoFileReadOnNext_data()
{
    QTest::addColumn<QString>("row");     // the file's settings row after its two header lines; none when empty
    QTest::addColumn<QString>("message"); // what the video page shows; empty when Next goes on
    // The eight cells are read in order, from stream type to smart codec, and 0 is an ordinary
    // value among them.
    QTest::newRow("eight cells") << "1,2,3,4,25,4096,0,1" << QString();
    QTest::newRow("untouched template") << QString() << "The file is not correct.";
    // One cell short of eight; the row is refused as a whole, not filled up with defaults.
    QTest::newRow("seven cells") << "1,2,3,4,25,4096,0"
                                 << "The file is not correct.";
    // Seven commas make eight cells, so the number of cells is right and the contents are what is
    // refused.
    QTest::newRow("letters") << "x,,,,,,,"
                             << "The file is not correct.";
}

// The video-parameter file is read when the page is left with Next: a file without an acceptable row keeps the
// wizard on the page with the message, and what Save keeps is the row just read, never the one read before.
void TestFastconfigWizard::videoFileReadOnNext()
{
    QFETCH(QString, row);
    QFETCH(QString, message);
    auto writeFile = [this](const QString &name, const QString &settingsRow) {
        QString text = QStringLiteral("title\nStream Type,Resolution\n");
        // An empty row is left out altogether, so that file ends after its two header lines.
        if (!settingsRow.isEmpty())
            text += settingsRow + QLatin1Char('\n');
        QFile file(m_folder.filePath(name));
        // Gives the full path only when every byte was written and an empty string otherwise,
        // which the check after both calls turns into a failure.
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size() ? file.fileName()
                                                                                                    : QString();
    };
    // This row is all fives and the expected result contains no 5, so any value left over from the
    // first file would be noticed.
    const QString earlier = writeFile(QStringLiteral("earlier.csv"), QStringLiteral("5,5,5,5,5,5,5,5"));
    const QString chosen = writeFile(QStringLiteral("chosen.csv"), row);
    QVERIFY(!earlier.isEmpty() && !chosen.isEmpty());

    Wizard wizard;
    QPushButton *next = openWithPassword(wizard);
    next->click();
    next->click();
    QCOMPARE(wizard.currentStep(), int(Wizard::AfterAddStep));
    FastConfigAterAddDialog *afterAdd = wizard.afterAddPage();
    TabButton *videoTab = afterAdd->tabButton(FastConfigAterAddDialog::VideoTab);
    // The file counts only while its tab is ticked; the same tick later sets videoPara.enabled.
    videoTab->setChecked(true);
    QWidget *videoForm = child<QWidget>(afterAdd, "AddDeviceSet_ExcelConfigWidget");
    auto *path = child<kalui::PathComboBox>(videoForm, "pathComboBox");

    // A file read before, then the user goes back and chooses another one.
    path->setEditText(earlier);
    next->click();
    // The step moved on, which proves the first file was read and accepted before the second is
    // chosen.
    QCOMPARE(wizard.currentStep(), int(Wizard::FollowUpStep));
    button(wizard, "backBtn")->click();
    QCOMPARE(wizard.currentStep(), int(Wizard::AfterAddStep));
    path->setEditText(chosen);
    next->click();

    if (!message.isEmpty()) {
        QCOMPARE(wizard.currentStep(), int(Wizard::AfterAddStep));
        QCOMPARE(next->text(), QStringLiteral("Next"));
        // The refused page also marks its tab, so the user can see which one needs attention.
        QVERIFY(videoTab->isTipVisible());
        QCOMPARE(shownPage(wizard), int(Wizard::AfterAddStep));
        QVERIFY2(shownTips(videoForm).join(QLatin1Char('\n')).contains(message),
                 qPrintable(shownTips(videoForm).join(QLatin1Char('\n'))));
        QVERIFY(!wizard.hasPassword()); // nothing saved
        // The rows with a message end here; what follows is for a file that was accepted.
        return;
    }
    QCOMPARE(wizard.currentStep(), int(Wizard::FollowUpStep));
    QVERIFY(!videoTab->isTipVisible());
    next->click(); // Save
    FastConfigSettings settings;
    wizard.getFastConfigSettings(settings);
    QVERIFY(settings.afterAdd.videoPara.enabled);
    const VideoParaInfo &video = settings.afterAdd.videoPara.info;
    QCOMPARE(QVector<int>({video.streamType, video.resolution, video.bitrateType, video.picQuality,
                           video.videoFrameRate, video.videoBitrate, video.videoEncType, video.smartCodec}),
             QVector<int>({1, 2, 3, 4, 25, 4096, 0, 1}));
}
// Widgets and focus need a full application object, which this macro creates.
QTEST_MAIN(TestFastconfigWizard)
#include "tst_fastconfig_wizard.moc"
