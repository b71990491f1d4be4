/*
 * Tests the Base64 functions, the credential cipher, its key settings and the key file, using a
 * temporary program folder. The cipher and the key manager are single shared instances, so a key
 * pair or block reason set by one test lasts into the next. For that reason init() clears the
 * block reason, and the tests that swap in pairs of their own put the former one back. The key
 * file tests write segments through writeKeyFile(), let the manager derive a pair from them and
 * then look at what the cipher does.
 */
#include "TestHome.h"

#include "Cipher/Base64.h"
#include "Cipher/CipherKeyGuard.h"
#include "Cipher/CipherKeySettings.h"
#include "Cipher/CredentialCipher.h"
#include "Cipher/DESetupKeyManager.h"

#include <QCryptographicHash>
#include <QtTest>

#include <cstdlib>
#include <cstring>

using namespace CorvexPlugin;

namespace {

// The size is passed on because the data may hold zero bytes: "a\0b" stays three bytes long, where
// the pointer alone would give "a".
std::string bytes(const QByteArray &b)
{
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

QString keyFile(const TestHome &home)
{
    return home.file(QStringLiteral("DESetup.xml"));
}

// Writes a key file of the given XML in its stored form under the file pair.
bool writeKeyFile(const QString &path, const QByteArray &xml)
{
    CipherKeySettings settings;
    if (!settings.load())
        return false;
    // A blocked cipher refuses to encipher, and brokenKeyFileBlocksCredentialWrites() calls this
    // function just after it has caused a block.
    CredentialCipher::instance()->setBlockReason(QString());
    // The guard puts the file pair into the shared cipher for the length of this function; on each
    // way out the former pair returns, so the credentials' own pair is not disturbed.
    CipherKeyGuard guard(settings.filePair());
    std::string stored;
    if (!CredentialCipher::instance()->encryptText(stored, bytes(xml)))
        return false;
    QFile file(path);
    // The stored form is Base64 and holds no zero byte, so writing up to the terminator writes all
    // of it, and a short write shows as a different count.
    return file.open(QIODevice::WriteOnly) && file.write(stored.c_str()) == static_cast<qint64>(stored.size());
}

// Each list entry becomes one Segments element and each comma-separated part one S element:
// {"A,B", "C,D"} gives two groups of two, {"A,B,C,D"} one group of four.
QByteArray segmentsXml(const QByteArrayList &groups)
{
    QByteArray xml = "<DESetup>";
    for (const QByteArray &group : groups) {
        xml += "<Segments>";
        for (const QByteArray &segment : group.split(','))
            xml += "<S>" + segment + "</S>";
        xml += "</Segments>";
    }
    return xml + "</DESetup>";
}

} // namespace

class TestCoreCipher : public QObject
{
    Q_OBJECT

private:
    // All tests share this folder, so a key file that one of them leaves behind is found by the
    // next.
    TestHome m_home;

    // Key and IV are 16 bytes each, the size keySettings() expects of the configured pairs.
    // Different letters give pairs that are easy to tell apart.
    CipherKeyPair pair(char k, char v) { return CipherKeyPair{std::string(16, k), std::string(16, v)}; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.create());
        // The cipher must be usable from the start, before any key file has been installed.
        QVERIFY(CredentialCipher::instance()->blockReason().isEmpty());
    }

    // Runs before every test function and data row, so a test that ends with the cipher blocked
    // does not make the following ones fail.
    void init() { CredentialCipher::instance()->setBlockReason(QString()); }

    void encode_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("abc") << QByteArray("abc") << QByteArray("YWJj");
        // The bits of 0xFF are filled up with zeros to the six-bit values 63 and 48, which gives
        // "/w" and two pads. Two such bytes give 63, 63 and 60, hence "//8" and one pad.
        QTest::newRow("ff") << QByteArray("\xFF") << QByteArray("/w==");
        QTest::newRow("ffff") << QByteArray("\xFF\xFF") << QByteArray("//8=");
        QTest::newRow("zero bytes") << QByteArray("a\0b", 3) << QByteArray("YQBi");
    }

    void encode()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, text);
        // The old content shows that the result replaces the string instead of being appended, for
        // empty input too.
        std::string out = "old";
        QVERIFY(base64Encode(out, bytes(plain)));
        QCOMPARE(QByteArray::fromStdString(out), text);
        char *allocated = nullptr;
        // The returned length leaves out the terminating zero: "abc" gives 4. The buffer is
        // terminated all the same, since the next check reads it as a C string.
        QCOMPARE(base64EncodeAlloc(reinterpret_cast<const unsigned char *>(plain.constData()),
                                   static_cast<size_t>(plain.size()), &allocated),
                 text.size());
        QCOMPARE(QByteArray(allocated), text);
        // The buffer belongs to the caller and is released with free(), not delete[].
        std::free(allocated);
    }

    // The strict decoder takes only whole groups of four with padding at the very end, and no
    // blanks or line breaks.
    void decodeStrict_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("empty") << QByteArray() << true << QByteArray();
        QTest::newRow("abc") << QByteArray("YWJj") << true << QByteArray("abc");
        QTest::newRow("one pad") << QByteArray("//8=") << true << QByteArray("\xFF\xFF");
        QTest::newRow("two pads") << QByteArray("YWJjZA==") << true << QByteArray("abcd");
        QTest::newRow("zero byte") << QByteArray("YQBi") << true << QByteArray("a\0b", 3);
        QTest::newRow("three characters") << QByteArray("YWJ") << false << QByteArray();
        QTest::newRow("pad then letter") << QByteArray("YW=j") << false << QByteArray();
        QTest::newRow("blank") << QByteArray("YW J") << false << QByteArray();
        QTest::newRow("line break") << QByteArray("YWJj\nZGVm") << false << QByteArray();
        QTest::newRow("three pads") << QByteArray("Y===") << false << QByteArray();
    }

    void decodeStrict()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(QByteArray, plain);
        std::string out = "unchanged";
        QCOMPARE(base64Decode(out, bytes(text)), ok);
        // A refused text must leave the output as it was, with no partly decoded bytes in it.
        QCOMPARE(QByteArray::fromStdString(out), ok ? plain : QByteArray("unchanged"));
    }

    void decodeLenient_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("plain");
        // The full group gives three bytes and "ZA==" one more, so the length is 4; what follows
        // the padding is not read.
        QTest::newRow("padding ends") << QByteArray("YWJjZA==anything") << 4 << QByteArray("abcd");
        QTest::newRow("line break ends") << QByteArray("YWJj\nZGVm") << 3 << QByteArray("abc");
        // A single character after a full group is an error, although the three bytes before it
        // could be decoded.
        QTest::newRow("cut group") << QByteArray("YWJjZ") << -1 << QByteArray();
        QTest::newRow("pad needs pad") << QByteArray("YW=j") << -1 << QByteArray();
        QTest::newRow("empty") << QByteArray() << 0 << QByteArray();
        // More output than the buffer holds is a fault, not an overflow.
        QTest::newRow("beyond capacity") << QByteArray("YWJjZGVmZ2hp") << -1 << QByteArray();
    }

    void decodeLenient()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, length);
        QFETCH(QByteArray, plain);
        unsigned char buffer[8] = {};
        QCOMPARE(base64DecodeInto(text.constData(), buffer, sizeof buffer), length);
        // After an error the length is -1 and there are no bytes to compare.
        if (length >= 0)
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer), length), plain);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("one character") << QByteArray("a");
        QTest::newRow("40 characters") << QByteArray("0123456789abcdefghijABCDEFGHIJ!@#$%^&*()");
        QTest::newRow("non-ascii") << QString::fromUtf8("Pässwörd-密码").toUtf8();
        // A long text shows that the stored form holds no line breaks, as the strict decoder in
        // roundTrip() would refuse them.
        QTest::newRow("long") << QByteArray(100000, 'x');
    }

    void roundTrip()
    {
        QFETCH(QByteArray, plain);
        CredentialCipher *cipher = CredentialCipher::instance();
        std::string stored;
        QVERIFY(cipher->encryptText(stored, bytes(plain)));
        // Even an empty text has a non-empty stored form, which keeps it apart from the empty
        // stored text tested next.
        QVERIFY(!stored.empty());
        QVERIFY(QByteArray::fromStdString(stored) != plain);
        std::string inner;
        QVERIFY(base64Decode(inner, stored)); // the stored form is plain Base64
        std::string back = "x";
        QVERIFY(cipher->decryptText(back, stored));
        QCOMPARE(QByteArray::fromStdString(back), plain);
    }

    // Empty stored text is not an error: deciphering succeeds and clears the output.
    void emptyStoredTextIsEmpty()
    {
        std::string out = "x";
        QVERIFY(CredentialCipher::instance()->decryptText(out, std::string()));
        QCOMPARE(out, std::string());
    }

    void brokenStoredTextFails()
    {
        CredentialCipher *cipher = CredentialCipher::instance();
        std::string stored;
        QVERIFY(cipher->encryptText(stored, "secret"));
        std::string out = "unchanged";
        // The changed ending is still valid Base64, so this failure comes from the deciphering;
        // the next call fails at the Base64 step already.
        QVERIFY(!cipher->decryptText(out, stored.substr(0, stored.size() - 4) + "AAA="));
        QVERIFY(!cipher->decryptText(out, "not base64 at all"));
        QVERIFY(!cipher->decryptText(out, "YWJj")); // no whole cipher block
        // Checked once after all three calls, as none of them may touch the output.
        QCOMPARE(out, std::string("unchanged"));
    }

    void exchangeKey()
    {
        CredentialCipher *cipher = CredentialCipher::instance();
        // exchangeKey() returns the pair that was active before. The variable a therefore holds
        // the pair found at the start of the test, not the one made of the letter 'a'.
        const CipherKeyPair a = cipher->exchangeKey(pair('a', 'A'));
        std::string stored;
        QVERIFY(cipher->encryptText(stored, "admin"));
        const CipherKeyPair previous = cipher->exchangeKey(pair('b', 'B'));
        QCOMPARE(previous, pair('a', 'A'));
        std::string out;
        // Deciphering under a wrong key may by chance end in valid padding and report success, so
        // either a failure or a different text is accepted.
        QVERIFY(!cipher->decryptText(out, stored) || out != "admin");
        cipher->exchangeKey(pair('a', 'A'));
        QVERIFY(cipher->decryptText(out, stored));
        QCOMPARE(out, std::string("admin"));
        // The pair found at the start goes back, as the tests that follow use the same cipher.
        cipher->exchangeKey(a);
    }

    void guardRestoresOnEarlyReturn()
    {
        CredentialCipher *cipher = CredentialCipher::instance();
        const CipherKeyPair before = cipher->exchangeKey(pair('c', 'C'));
        // exchangeKey() hands back the pair active inside the scope, which is how the test sees
        // that the guard had put it in. The result is made before the guard is destroyed, so the
        // restoring happens after it.
        auto scope = [&](bool early) {
            CipherKeyGuard guard(pair('d', 'D'));
            if (early)
                return cipher->exchangeKey(pair('d', 'D'));
            return CipherKeyPair();
        };
        QCOMPARE(scope(true), pair('d', 'D'));
        // One call does two things: the returned pair shows that the guard brought back the 'c'
        // pair, and the original pair is installed again.
        QCOMPARE(cipher->exchangeKey(before), pair('c', 'C'));
    }

    void blockedCipherRefusesToEncipher()
    {
        CredentialCipher *cipher = CredentialCipher::instance();
        cipher->setBlockReason(QStringLiteral("no key"));
        std::string out = "unchanged";
        QVERIFY(!cipher->encryptText(out, "admin"));
        // A refusal leaves the output alone, so a caller cannot take a half-made text for a stored
        // credential.
        QCOMPARE(out, std::string("unchanged"));
        // Clearing the reason is all it takes to make the cipher work again; the key pair was kept
        // meanwhile.
        cipher->setBlockReason(QString());
        QVERIFY(cipher->encryptText(out, "admin"));
    }

    void keySettings()
    {
        CipherKeySettings settings;
        QVERIFY(settings.load());
        QCOMPARE(settings.defaultPair().key.size(), size_t(16));
        QCOMPARE(settings.filePair().iv.size(), size_t(16));
        // Key files are enciphered under a pair of their own, different from the default one.
        QVERIFY(settings.defaultPair() != settings.filePair());
        QVERIFY(
            m_home.write(QStringLiteral("broken-keys.xml"), "<CipherKeys><DefaultKey>short</DefaultKey></CipherKeys>"));
        // The same object has loaded good settings before, so the empty pair below shows that a
        // failed load drops the old keys instead of keeping them.
        QVERIFY(!settings.load(m_home.file(QStringLiteral("broken-keys.xml"))));
        QVERIFY(!settings.error().isEmpty());
        QVERIFY(settings.defaultPair().isEmpty());
    }

    void digestAndTexts()
    {
        unsigned char out[32];
        // A SHA-256 digest takes 32 bytes, so a buffer of 31 is refused rather than filled with a
        // shortened digest.
        QVERIFY(!DESetupKeyManager::iteratedDigest(out, 31, "abc", 1));
        QVERIFY(DESetupKeyManager::iteratedDigest(out, sizeof out, "abc", 1));
        const QByteArray once = QCryptographicHash::hash("abc", QCryptographicHash::Sha256);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), 32), once);
        // The second round hashes the first digest as upper-case hexadecimal text, 64 characters,
        // and not its 32 raw bytes. Another letter case would give different keys from the same
        // segments.
        QVERIFY(DESetupKeyManager::iteratedDigest(out, sizeof out, "abc", 2));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), 32),
                 QCryptographicHash::hash(once.toHex().toUpper(), QCryptographicHash::Sha256));

        const unsigned char two[] = {0x00, 0xAB};
        // Every byte takes two digits, so the leading zero byte shows as "00".
        QCOMPARE(DESetupKeyManager::hexText(two, 2), QStringLiteral("00AB"));
        const QString guid = DESetupKeyManager::guidText();
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(guid).hasMatch());
        QVERIFY(guid != DESetupKeyManager::guidText());
    }

    void keyFileFirstAndSecondStart()
    {
        // A key file left by an earlier test would turn the first start into a second one.
        QFile::remove(keyFile(m_home));
        DESetupKeyManager *manager = DESetupKeyManager::instance();
        CredentialCipher *cipher = CredentialCipher::instance();

        // First start: the key file is created from the template with new segments.
        QVERIFY(manager->installKey());
        QVERIFY(QFile::exists(keyFile(m_home)));
        QVERIFY(TestHome::ownerOnly(keyFile(m_home)));
        const CipherKeyPair first = manager->keyPair();
        // Key and IV are text of 16 hexadecimal digits, each standing for 8 bytes of a digest;
        // segmentCounts() shows which bytes.
        const QRegularExpression hex16(QStringLiteral("^[0-9A-F]{16}$"));
        QVERIFY(hex16.match(QString::fromStdString(first.key)).hasMatch());
        QVERIFY(hex16.match(QString::fromStdString(first.iv)).hasMatch());
        // Getting the same pair back proves that installKey() had already put it into the cipher,
        // and leaves it there.
        QCOMPARE(cipher->exchangeKey(first), first);
        // readKeyFile() returns the deciphered XML, so the word is found here but not in the raw
        // file read below.
        const QString text = manager->readKeyFile(keyFile(m_home));
        QVERIFY(text.contains(QStringLiteral("Segments")));
        QVERIFY(!text.contains(QStringLiteral("5E0C8B1A6F3D4E2B9A7C1D0E3F4A5B6C"))); // not the template's
        QVERIFY(!m_home.read(QStringLiteral("DESetup.xml")).contains("Segments"));   // stored enciphered

        std::string stored;
        // Enciphered under the first pair and kept for the end of the test, where a new key file
        // must make it useless.
        QVERIFY(cipher->encryptText(stored, "admin"));

        // Second start: the same pair from the same file.
        QVERIFY(manager->installKey());
        QCOMPARE(manager->keyPair(), first);

        // A new file gives a new pair; what was stored before no longer deciphers.
        QVERIFY(QFile::remove(keyFile(m_home)));
        QVERIFY(manager->installKey());
        QVERIFY(manager->keyPair() != first);
        std::string out;
        QVERIFY(!cipher->decryptText(out, stored) || out != "admin");
    }

    void brokenKeyFileBlocksCredentialWrites()
    {
        DESetupKeyManager *manager = DESetupKeyManager::instance();
        CredentialCipher *cipher = CredentialCipher::instance();
        // The text is not in the stored form, so the key file exists but cannot be read.
        QVERIFY(m_home.write(QStringLiteral("DESetup.xml"), "this is not a key file"));
        QVERIFY(!manager->installKey());
        QVERIFY(!manager->error().isEmpty());
        QVERIFY(!cipher->blockReason().isEmpty());
        std::string stored;
        QVERIFY(!cipher->encryptText(stored, "admin"));
        // The unreadable file is left byte for byte as it was. Creating a new one in its place
        // would bring a new pair, and with it the loss of everything stored under the old one.
        QCOMPARE(m_home.read(QStringLiteral("DESetup.xml")), QByteArray("this is not a key file"));

        // Three segments give no pair: treated like an unreadable file.
        QVERIFY(writeKeyFile(keyFile(m_home), segmentsXml({"A,B,C"})));
        QVERIFY(!manager->installKey());
        QVERIFY(!cipher->blockReason().isEmpty());
        // Removed so that later tests do not start with a key file that blocks the cipher.
        QFile::remove(keyFile(m_home));
    }

    void maintenanceKeyFileStandsInForBrokenKeyFile()
    {
        DESetupKeyManager *manager = DESetupKeyManager::instance();
        CredentialCipher *cipher = CredentialCipher::instance();
        const QString maintenance = m_home.file(QStringLiteral("maintain/DESetup.xml"));
        QVERIFY(writeKeyFile(maintenance, segmentsXml({"A,B,C,D"})));
        // The maintenance file is loaded directly first, to learn which pair it yields and have
        // something to compare with below.
        QVERIFY(manager->loadKeySegments(maintenance));
        const CipherKeyPair maintenancePair = manager->keyPair();

        const struct
        {
            const char *name;
            QByteArray stored;
        } broken[] = {{"unreadable", QByteArray()}, {"three segments", segmentsXml({"X,Y,Z"})}};
        for (const auto &row : broken) {
            // An empty entry stands for the unreadable case, written as plain text; the other
            // entry is properly enciphered but has one segment too few.
            if (row.stored.isEmpty())
                QVERIFY(m_home.write(QStringLiteral("DESetup.xml"), "this is not a key file"));
            else
                QVERIFY(writeKeyFile(keyFile(m_home), row.stored));
            // The outcome is judged by the block reason and by the pair in use, in the manager as
            // well as in the cipher.
            manager->installKey();
            QVERIFY2(cipher->blockReason().isEmpty(), row.name);
            QVERIFY2(manager->keyPair() == maintenancePair, row.name);
            // The pair returned is the one the cipher was using, so this covers the cipher itself
            // and not just what the manager reports.
            QVERIFY2(cipher->exchangeKey(maintenancePair) == maintenancePair, row.name);
        }
        QFile::remove(maintenance);
        QFile::remove(keyFile(m_home));
    }

    void segmentCounts()
    {
        DESetupKeyManager *manager = DESetupKeyManager::instance();
        const QString path = m_home.file(QStringLiteral("segments.xml"));

        // Four segments in two groups and four in one group must give the same pair, as only their
        // order counts.
        QVERIFY(writeKeyFile(path, segmentsXml({"A,B", "C,D"})));
        QVERIFY(manager->loadKeySegments(path));
        const CipherKeyPair twoGroups = manager->keyPair();
        QVERIFY(writeKeyFile(path, segmentsXml({"A,B,C,D"})));
        QVERIFY(manager->loadKeySegments(path));
        QCOMPARE(manager->keyPair(), twoGroups);

        // Three segments: true, the pair stays as it was.
        QVERIFY(writeKeyFile(path, segmentsXml({"X,Y,Z"})));
        QVERIFY(manager->loadKeySegments(path));
        QCOMPARE(manager->keyPair(), twoGroups);

        // The derivation: key from the first two segments, IV from the last two.
        unsigned char d1[32];
        unsigned char d2[32];
        // The two segments are joined without a separator before the hundred rounds: "A" and "B"
        // become "AB".
        QVERIFY(DESetupKeyManager::iteratedDigest(d1, 32, "AB", 100));
        QVERIFY(DESetupKeyManager::iteratedDigest(d2, 32, "CD", 100));
        // The key is the first 8 of the 32 digest bytes written as 16 digits; the IV is the last 8
        // bytes of the other digest, from offset 24 to 31.
        QCOMPARE(QString::fromStdString(twoGroups.key), DESetupKeyManager::hexText(d1, 8));
        QCOMPARE(QString::fromStdString(twoGroups.iv), DESetupKeyManager::hexText(d2 + 24, 8));

        // A missing file is a failure for both calls, unlike the three segments above, where
        // loading succeeds without changing the pair.
        QVERIFY(!manager->loadKeySegments(m_home.file(QStringLiteral("missing.xml"))));
        QVERIFY(!manager->regenerateKeySegments(m_home.file(QStringLiteral("missing.xml"))));
    }
};

// Nothing here needs a window, so the tests run with a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(TestCoreCipher)
#include "tst_core_cipher.moc"
