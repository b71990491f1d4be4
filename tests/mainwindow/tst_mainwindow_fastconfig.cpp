// The window's one-key commands: the wizard slides in over the whole window and out again, keeps covering it when
// the window is resized, and One Key Operate asks before it hands the wizard's saved settings to the run.
#include "PageFixture.h"
#include "WindowFixture.h"

#include "controller/BatchControl/FastConfigTask/FastConfigManager.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigSettingDialog.h"
#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/MainWindow.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"
#include "ui/MainWidget/SheduleStateBar/SheduleStateBar.h"
#include "ui/SimpleWidget/ActiveWidget/ActiveWidget.h"

#include "kalui/ChaseImageDialog.h"
#include "kalui/CoverWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

namespace {
const QString kPassword = QStringLiteral("Corvex2024");
const QString kConfigFirst = QStringLiteral("please config onekey configuration first.");
const QString kAskRun = QStringLiteral("Do you want to one key config?");
} // namespace

class TestMainwindowFastconfig : public QObject
{
    Q_OBJECT

private:
    TestProgramFolder m_home;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_shown;  // the texts and button texts of the message boxes, in order
    QList<int> m_answers; // the answers they get, in order (0 once they run out)

    FastConfigSettingDialog *wizard() const { return m_window->findChild<FastConfigSettingDialog *>(); }
    bool settled() const { return m_window->panelAnimation()->state() == QAbstractAnimation::Stopped; }
    void saveInWizard(const QString &password)
    {
        wizard()->passwordForm()->setPasswords(password, password);
        auto *next = wizard()->findChild<QPushButton *>(QStringLiteral("nextBtn"));
        for (int step = 0; step < 4; ++step)
            next->click();
        QTRY_VERIFY(settled());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(PageFixture::prepareHome(m_home));
        kalui::SetModalAnswerFunction([this](QDialog *dialog) {
            // The page's loading spinner runs as it would; only message boxes are answered.
            if (qobject_cast<kalui::ChaseImageDialog *>(dialog))
                return dialog->exec();
            QStringList texts;
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                texts << label->text();
            for (const QPushButton *button : dialog->findChildren<QPushButton *>())
                texts << button->text();
            m_shown << texts.join(QLatin1Char('|'));
            return m_answers.isEmpty() ? 0 : m_answers.takeFirst();
        });
    }
    void init()
    {
        m_shown.clear();
        m_answers.clear();
        QVERIFY(WindowFixture::show(m_window, QSize(1200, 800)));
    }
    void cleanup() { WindowFixture::close(m_window); }
    void cleanupTestCase() { kalui::SetModalAnswerFunction(nullptr); }

    void wizardCoversTheWholeWindow();
    void operateWithoutSavedPasswordOffersTheWizard();
    void operateAsksThenHandsTheSavedSettingsOn();
    void progressAtExactlyHundredEndsThePagesRun();
};

void TestMainwindowFastconfig::wizardCoversTheWholeWindow()
{
    QVERIFY(wizard()->isHidden());
    // The discovery page's One Key Config opens it.
    QVERIFY(m_window->isQuarnCommandAvailable(QuarnOperateType::OneKeyConfig));
    QVERIFY(m_window->isQuarnCommandAvailable(QuarnOperateType::OneKeyOperate));
    BaseConfigButon *oneKeyConfig = m_window->quarnFuncWidget()->toolBar()->button(QuarnOperateType::OneKeyConfig);
    QVERIFY(oneKeyConfig->isEnabled());
    oneKeyConfig->click();
    QVERIFY(wizard()->isVisible());
    QVERIFY(m_window->isBusy());
    QVERIFY(m_window->cover()->isVisible());
    QCOMPARE(wizard()->size(), m_window->size());
    QCOMPARE(wizard()->currentStep(), int(FastConfigSettingDialog::PasswordStep));
    QCOMPARE(m_window->panelAnimation()->startValue().toPoint(), QPoint(m_window->width(), 0));
    QTRY_VERIFY(settled());
    QCOMPARE(wizard()->pos(), QPoint(0, 0));

    m_window->resize(1400, 900);
    QTRY_COMPARE(wizard()->size(), QSize(1400, 900));
    QCOMPARE(wizard()->pos(), QPoint(0, 0));

    // Cancel slides it out to the right, then it is hidden and the cover goes.
    wizard()->findChild<QPushButton *>(QStringLiteral("cancelBtn"))->click();
    QCOMPARE(m_window->panelAnimation()->endValue().toPoint(), QPoint(1400, 0));
    QTRY_VERIFY(settled());
    QVERIFY(wizard()->isHidden());
    QVERIFY(!m_window->isBusy());

    // Opening again always starts at the first step.
    m_window->showFastConfigDialog();
    QCOMPARE(wizard()->currentStep(), int(FastConfigSettingDialog::PasswordStep));
    wizard()->findChild<QPushButton *>(QStringLiteral("closeButton"))->click();
    QTRY_VERIFY(settled());
    QVERIFY(wizard()->isHidden());
}

void TestMainwindowFastconfig::operateWithoutSavedPasswordOffersTheWizard()
{
    // A password typed but never saved does not count.
    wizard()->passwordForm()->setPasswords(kPassword, kPassword);
    m_window->onQuarnOperateBtnClickedShowDlg(QuarnOperateType::OneKeyOperate);
    QCOMPARE(m_shown.size(), 1);
    QVERIFY(m_shown.first().contains(kConfigFirst));
    QVERIFY(m_shown.first().contains(QStringLiteral("One Key Config")));
    QVERIFY(wizard()->isHidden());
    QVERIFY(!m_window->isFastConfigRunning());

    m_answers = {1};
    m_window->operateFastConfig({});
    QVERIFY(wizard()->isVisible());
    QTRY_VERIFY(settled());
    QCOMPARE(wizard()->pos(), QPoint(0, 0));
    QVERIFY(!m_window->isFastConfigRunning());
}

void TestMainwindowFastconfig::operateAsksThenHandsTheSavedSettingsOn()
{
    m_window->showFastConfigDialog();
    QTRY_VERIFY(settled());
    saveInWizard(kPassword);
    QVERIFY(wizard()->isHidden());
    QVERIFY(!m_window->isBusy());

    m_window->operateFastConfig({}); // answered No
    QCOMPARE(m_shown.size(), 1);
    QVERIFY(m_shown.first().contains(kAskRun));
    QVERIFY(m_window->fastConfigManager()->settings().adminPassword.isEmpty());
    QVERIFY(m_window->sheduleStateBar()->isHidden());

    m_answers = {1};
    m_window->operateFastConfig({});
    QCOMPARE(m_shown.size(), 2);
    QCOMPARE(m_window->fastConfigManager()->settings().adminPassword, kPassword);
    QVERIFY(m_window->sheduleStateBar()->isVisible());
    // No device ticked: the first stage ends at once and nothing is added.
    QTRY_VERIFY(!m_window->fastConfigManager()->isRunning());
    QCOMPARE(m_window->corvexWidget()->deviceModel()->rowCount(), 0);
}

// The page's one-key flag goes with the last device's end (100 %), not one before it (99 %).
void TestMainwindowFastconfig::progressAtExactlyHundredEndsThePagesRun()
{
    CorvexWidget *page = m_window->corvexWidget();
    FastConfigSettings settings;
    settings.adminPassword = kPassword;
    page->setFastConfigParam(settings);
    QVERIFY(page->fastConfigFlag());
    m_window->onSaveData(12, 0, 100, 0, 0); // the manager's start: 100 devices
    for (int device = 0; device < 99; ++device)
        m_window->onParaConfigFinished(QStringLiteral("127.0.0.1"), 8000, device % 3 != 0);
    QCOMPARE(m_window->fastConfigProgress().succeeded() + m_window->fastConfigProgress().failed(), 99);
    QVERIFY(page->fastConfigFlag());
    QVERIFY(m_window->isFastConfigRunning());
    m_window->onParaConfigFinished(QStringLiteral("127.0.0.1"), 8000, false);
    QVERIFY(!page->fastConfigFlag());
    QVERIFY(!m_window->isFastConfigRunning());
}

QTEST_MAIN(TestMainwindowFastconfig)
#include "tst_mainwindow_fastconfig.moc"
