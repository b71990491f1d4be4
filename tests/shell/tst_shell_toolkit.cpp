// The toolkit and the application shell library as the shell and the dialogs use them.
#include "IPGenerator.h"
#include "kal/ToolApplicationHull.h"
#include "kalui/BaseDialog.h"
#include "kalui/ChaseImageDialog.h"
#include "kalui/HeaderView.h"
#include "kalui/IpStandardItem.h"
#include "kalui/IpTools.h"
#include "kalui/ItemDataRole.h"
#include "kalui/Label.h"
#include "kalui/RegExpValidator.h"
#include "kalui/TableView.h"
#include "kalui/TargetPath.h"
#include "kalui/TipDialogWithButtom.h"
#include "kalui/WindowTitle.h"
#include "kalui/ToolMainWindow.h"

#include <QApplication>
#include <QLockFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestShellToolkit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tipDialogAnswers_data();
    void tipDialogAnswers();
    void baseDialogConfirmEndsWithOne();
    void spinnerStops();
    void spinnerCancelOnlyReports();
    void headerCheckBox();
    void addressSorting();
    void validatorKinds_data();
    void validatorKinds();
    void addressHelpers_data();
    void addressHelpers();
    void ipRange_data();
    void ipRange();
    void secondInstanceRefused();
    void mainWindowParts();
    void labelKeepsStrText();
};

void TestShellToolkit::initTestCase()
{
    qApp->setQuitOnLastWindowClosed(false);
}

void TestShellToolkit::tipDialogAnswers_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<int>("result");
    QTest::newRow("question, OK") << true << true << 1;
    QTest::newRow("question, Cancel") << true << false << 0;
    QTest::newRow("warning, OK") << false << true << 1;
}

void TestShellToolkit::tipDialogAnswers()
{
    QFETCH(bool, question);
    QFETCH(bool, pressOk);
    QFETCH(int, result);
    bool cancelShown = true;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<kalui::TipDialogWithButtom *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        cancelShown = !dialog->cancelButton()->isHidden();
        (pressOk ? dialog->okButton() : dialog->cancelButton())->click();
    });
    const QString icon = QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png");
    const int answer = question ? kalui::TipDialogWithButtom::showMessageInfo(icon, QStringLiteral("Sure?"), nullptr)
                                : kalui::TipDialogWithButtom::showWarnMessageInfo(icon, QStringLiteral("Note"), nullptr);
    QCOMPARE(answer, result);
    QCOMPARE(cancelShown, question);
}

void TestShellToolkit::baseDialogConfirmEndsWithOne()
{
    kalui::BaseDialog dialog(false, false, false, false, true, true, true);
    QTimer::singleShot(0, dialog.confirmButton(), &QPushButton::click);
    QCOMPARE(dialog.exec(), 1);
    QTimer::singleShot(0, dialog.cancelButton(), &QPushButton::click);
    QCOMPARE(dialog.exec(), 0);
}

void TestShellToolkit::spinnerStops()
{
    const QString image = QStringLiteral(":/CommonSkin/Loading/Images/Public/Control/Loading/Obj-1.png");
    // Stopped before it ran: exec() returns at once instead of waiting forever.
    kalui::ChaseImageDialog early(nullptr, image, QStringLiteral("Loading..."), false, false);
    early.OnImmediatelyStopChase();
    QCOMPARE(early.exec(), 1);

    kalui::ChaseImageDialog spinner(nullptr, image, QStringLiteral("Loading..."), false, false);
    QTimer::singleShot(50, &spinner, &kalui::ChaseImageDialog::OnImmediatelyStopChase);
    QCOMPARE(spinner.exec(), 1);
    QVERIFY(spinner.isStopped());
}

void TestShellToolkit::spinnerCancelOnlyReports()
{
    kalui::ChaseImageDialog spinner(nullptr, QString(), QStringLiteral("Loading..."), false, false);
    QSignalSpy cancel(&spinner, &kalui::ChaseImageDialog::SignalCancel);
    // Cancel asks the owner to stop; the owner's stop then ends the spinner.
    QObject::connect(&spinner, &kalui::ChaseImageDialog::SignalCancel, &spinner, [&] {
        QVERIFY(spinner.isVisible());
        QTimer::singleShot(20, &spinner, &kalui::ChaseImageDialog::OnImmediatelyStopChase);
    });
    QTimer::singleShot(20, spinner.cancelButton(), &QPushButton::click);
    QCOMPARE(spinner.exec(), 1);
    QCOMPARE(cancel.count(), 1);
}

void TestShellToolkit::headerCheckBox()
{
    QStandardItemModel model(3, 2);
    for (int row = 0; row < 3; ++row) {
        auto *item = new QStandardItem;
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        model.setItem(row, 0, item);
    }
    model.setHeaderData(0, Qt::Horizontal, true, kalui::HeaderCheckBoxRole);
    kalui::TableView view;
    view.setModel(&model);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    kalui::HeaderView *header = view.headerView();
    QVERIFY(header->hasCheckBox());
    QCOMPARE(header->checkState(), Qt::Unchecked);

    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(14, header->height() / 2));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model.item(row, 0)->checkState(), Qt::Checked);
    QCOMPARE(header->checkState(), Qt::Checked);

    model.item(1, 0)->setCheckState(Qt::Unchecked);
    QCOMPARE(header->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(14, header->height() / 2));
    QCOMPARE(header->checkState(), Qt::Checked);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(14, header->height() / 2));
    QCOMPARE(model.item(2, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(header->checkState(), Qt::Unchecked);

    // Without role 386 there is no box and a click only sorts.
    model.setHeaderData(0, Qt::Horizontal, false, kalui::HeaderCheckBoxRole);
    QVERIFY(!header->hasCheckBox());
}

void TestShellToolkit::addressSorting()
{
    QStandardItemModel model;
    for (const char *address : {"10.0.0.10", "10.0.0.9", "9.255.0.1"})
        model.appendRow(new kalui::IpStandardItem(QString::fromLatin1(address)));
    model.sort(0);
    QCOMPARE(model.item(0)->text(), QStringLiteral("9.255.0.1"));
    QCOMPARE(model.item(1)->text(), QStringLiteral("10.0.0.9"));
    QCOMPARE(model.item(2)->text(), QStringLiteral("10.0.0.10"));
}

void TestShellToolkit::validatorKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("password") << 16 << "Abc12345!" << true;
    QTest::newRow("password with blank") << 16 << "Abc 12345" << false;
    QTest::newRow("password too long") << 16 << "12345678901234567" << false;
    QTest::newRow("user name") << 32 << "admin_01" << true;
    QTest::newRow("user name with quote") << 32 << "ad'min" << false;
    QTest::newRow("address") << 64 << "192.168.1.64" << true;
    QTest::newRow("address part out of range") << 64 << "192.168.1.256" << false;
    QTest::newRow("address letters") << 64 << "10.a.0.1" << false;
}

void TestShellToolkit::validatorKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, acceptable);
    kalui::RegExpValidator validator(kind);
    int position = 0;
    QCOMPARE(validator.validate(text, position) == QValidator::Acceptable, acceptable);
}

void TestShellToolkit::addressHelpers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ip4");
    QTest::addColumn<bool>("mask");
    QTest::addColumn<bool>("ip6");
    QTest::newRow("address") << "192.168.1.64" << true << false << false;
    QTest::newRow("mask") << "255.255.255.0" << true << true << false;
    QTest::newRow("broken mask") << "255.0.255.0" << true << false << false;
    QTest::newRow("ipv6") << "fe80::1" << false << false << true;
    QTest::newRow("text") << "camera" << false << false << false;
}

void TestShellToolkit::addressHelpers()
{
    QFETCH(QString, text);
    QFETCH(bool, ip4);
    QFETCH(bool, mask);
    QFETCH(bool, ip6);
    QCOMPARE(kalui::ParseIp4(text), ip4);
    QCOMPARE(kalui::IsNetMask(text), mask);
    QCOMPARE(kalui::ParseIpv6(text), ip6);
}

void TestShellToolkit::ipRange_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("one address") << "10.1.2.3" << "10.1.2.3" << true << 1 << "10.1.2.3" << "10.1.2.3";
    QTest::newRow("within one third octet") << "10.1.2.250" << "10.1.2.255" << true << 6 << "10.1.2.250"
                                            << "10.1.2.255";
    QTest::newRow("across third octets skips .0 and .255") << "10.1.2.254" << "10.1.3.1" << true << 2 << "10.1.2.254"
                                                           << "10.1.3.1";
    QTest::newRow("end below start") << "10.1.2.9" << "10.1.2.3" << false << 0 << "" << "";
    QTest::newRow("different second octet") << "10.1.2.3" << "10.2.2.3" << false << 0 << "" << "";
    QTest::newRow("not an address") << "10.1.2" << "10.1.2.3" << false << 0 << "" << "";
}

void TestShellToolkit::ipRange()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, ok);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QVector<QString> addresses;
    QCOMPARE(IPGenerator::getIPv4Address(start, end, addresses), ok);
    QCOMPARE(addresses.size(), count);
    if (count) {
        QCOMPARE(addresses.first(), first);
        QCOMPARE(addresses.last(), last);
    }
}

void TestShellToolkit::secondInstanceRefused()
{
    QTemporaryDir home;
    qputenv("CORVEX_HOME", home.path().toLocal8Bit());
    kal::ToolApplicationHull *hull = kal::ToolApplicationHull::instance();
    {
        // Another process of the same program folder holds the lock.
        QLockFile other(hull->lockFilePath());
        QVERIFY(other.tryLock(0));
        QVERIFY(!hull->startApp());
    }
    QVERIFY(hull->startApp());
    hull->distory();
    qunsetenv("CORVEX_HOME");
}

void TestShellToolkit::mainWindowParts()
{
    kalui::ToolMainWindow window;
    kalui::WindowTitle *title = window.winTitle();
    QSignalSpy about(title, &kalui::WindowTitle::signalSystemMenu);
    QSignalSpy close(title, &kalui::WindowTitle::signalCloseApp);
    title->windowTitleButton(kalui::WindowTitle::AboutButton)->click();
    title->windowTitleButton(kalui::WindowTitle::CloseButton)->click();
    QCOMPARE(about.count(), 1);
    QCOMPARE(close.count(), 1);
    QVERIFY(!title->windowTitleButton(0));
    QVERIFY(!title->windowTitleButton(5));
    auto *first = new QPushButton;
    auto *second = new QPushButton;
    title->addCustomButton(first);
    title->addCustomButton(second);
    QCOMPARE(title->customButtons(), (QList<QWidget *>{first, second}));
    QVERIFY(window.getSetupUiWidget());
}

void TestShellToolkit::labelKeepsStrText()
{
    kalui::Label label;
    label.setProperty("strText", QStringLiteral("Total number:12"));
    QCOMPARE(label.property("strText").toString(), QStringLiteral("Total number:12"));
    label.setText(QStringLiteral("plain"));
    label.resize(300, 20);
    QCOMPARE(label.strText(), QStringLiteral("Total number:12"));
}

QTEST_MAIN(TestShellToolkit)
#include "tst_shell_toolkit.moc"
