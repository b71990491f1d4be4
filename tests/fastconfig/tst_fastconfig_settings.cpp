// The one-key run's settings record: its defaults and that a copy carries every part.
#include "controller/BatchControl/FastConfigTask/FastConfigSettings.h"

#include <QtTest>

using namespace CorvexPlugin;

// Checks the settings record of the one-key run as plain data, with no device or window involved.
// One test pins the values of a freshly built record, one assigns a filled record to another and
// then alters the source, and one shows what hasPassword() accepts. Each test builds its own
// records, so the order in which they run does not matter.
class TestFastconfigSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void copyCarriesEveryPart();
    void blankPasswordCountsAsNone();
};

void TestFastconfigSettings::defaults()
{
    const FastConfigSettings settings;
    QVERIFY(settings.adminPassword.isEmpty());
    QCOMPARE(settings.network.modifyNetParam, false);
    QCOMPARE(settings.network.startIp, QStringLiteral("10.17.138.200"));
    QCOMPARE(settings.network.subnetMask, QStringLiteral("255.255.255.0"));
    QCOMPARE(settings.network.gateway, QStringLiteral("10.17.138.254"));
    QCOMPARE(settings.network.port, 8000);
    QCOMPARE(settings.network.httpPort, 80);
    QCOMPARE(settings.afterAdd.upgrade.method, 1);
    QCOMPARE(settings.afterAdd.upgrade.maxUpgradeNumber, 30);
    // The eight video values start at -1 rather than 0, because 0 can be a value read from a
    // parameter file and has to stay distinct from "not set".
    const VideoParaInfo &video = settings.afterAdd.videoPara.info;
    for (int value : {video.streamType, video.resolution, video.bitrateType, video.picQuality, video.videoFrameRate,
                      video.videoBitrate, video.videoEncType, video.smartCodec})
        QCOMPARE(value, -1);
    // Each optional action starts switched off, so a record nobody has filled in asks for none of
    // them.
    QVERIFY(!settings.afterAdd.upgrade.enabled && !settings.afterAdd.restore.enabled
            && !settings.afterAdd.ordalRequest.enabled && !settings.afterAdd.videoPara.enabled
            && !settings.afterAdd.wiper.enabled && !settings.afterAdd.onvif.enabled && !settings.afterAdd.cgi.enabled
            && !settings.afterAdd.upnp.enabled);
    QVERIFY(!settings.deleteDevice && !settings.rebootDevice);
}

void TestFastconfigSettings::copyCarriesEveryPart()
{
    FastConfigSettings source;
    source.adminPassword = QStringLiteral("Start12345");
    // The values set here differ from the defaults, for example port 8100 against 8000, so a
    // member left out of the copy would show its default below and fail.
    source.network.modifyNetParam = true;
    source.network.startIp = QStringLiteral("127.0.61.1");
    source.network.port = 8100;
    source.afterAdd.upgrade.path = QStringLiteral("/tmp/pkg.dav");
    // If the copy decoded percent escapes, %41 would come out as the letter A; the comparison
    // below shows the body is kept literally.
    source.afterAdd.ordalRequest.body = QStringLiteral("<a>%41</a>");
    source.afterAdd.videoPara.info.smartCodec = 1;
    source.afterAdd.onvif.info.userName = QStringLiteral("viewer");
    source.afterAdd.onvif.info.password = QStringLiteral("Pass12345");
    source.afterAdd.cgi.info.authType = 1;
    source.afterAdd.upnp.open = true;
    source.deleteDevice = true;
    source.rebootDevice = true;

    FastConfigSettings copy;
    copy = source;
    // Clearing the source after the assignment proves the copy is independent: a shared string
    // would now be empty in both records.
    source.adminPassword.clear();
    source.afterAdd.onvif.info.userName.clear();
    QCOMPARE(copy.adminPassword, QStringLiteral("Start12345"));
    QCOMPARE(copy.network.startIp, QStringLiteral("127.0.61.1"));
    QCOMPARE(copy.network.port, 8100);
    QVERIFY(copy.network.modifyNetParam);
    QCOMPARE(copy.afterAdd.upgrade.path, QStringLiteral("/tmp/pkg.dav"));
    QCOMPARE(copy.afterAdd.ordalRequest.body, QStringLiteral("<a>%41</a>"));
    QCOMPARE(copy.afterAdd.videoPara.info.smartCodec, 1);
    QCOMPARE(copy.afterAdd.onvif.info.userName, QStringLiteral("viewer"));
    QCOMPARE(copy.afterAdd.onvif.info.password, QStringLiteral("Pass12345"));
    QCOMPARE(copy.afterAdd.cgi.info.authType, 1);
    QVERIFY(copy.afterAdd.upnp.open && copy.deleteDevice && copy.rebootDevice);
}

void TestFastconfigSettings::blankPasswordCountsAsNone()
{
    FastConfigSettings settings;
    QVERIFY(!settings.hasPassword());
    // Three blanks make a string that is not empty, yet it still counts as no password.
    settings.adminPassword = QStringLiteral("   ");
    QVERIFY(!settings.hasPassword());
    // Blanks around real characters do not turn a password into none.
    settings.adminPassword = QStringLiteral(" Start12345 ");
    QVERIFY(settings.hasPassword());
}

// No application object is created here, so a test that needs widgets or an event loop would need
// another main macro.
QTEST_APPLESS_MAIN(TestFastconfigSettings)
#include "tst_fastconfig_settings.moc"
