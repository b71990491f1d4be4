/*
 * Checks the byte layout that ResetRequestBlock builds for a password reset. A test fills a fresh
 * block through its setters, takes the result from bytes() and compares it at fixed offsets: size
 * at 0, mode at 4, password at 8, typed key at 24, key file path at 280, and GUID data or answers
 * from 540 on. The setters that report success are also tried with texts they have to refuse. The
 * tests share no state, so they can run in any order.
 */
#include "controller/QuarnHandler/ResetRequestBlock.h"

#include <QtTest>

#include <cstring>

using CorvexPlugin::ResetRequestBlock;

namespace {

// Offsets of the block that hold something other than zero.
QList<int> nonZero(const QByteArray &bytes)
{
    // Offsets come out in ascending order, so last() on the result is the highest byte in use. The
    // size field keeps the list of a whole block from being empty, which last() requires.
    QList<int> offsets;
    for (int i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i))
            offsets << i;
    }
    return offsets;
}

} // namespace

class TestResetRequestBlock : public QObject
{
    Q_OBJECT

private slots:
    void eachModeWritesOnlyItsFields();
    void answersLandAtTheirQuestionsEntries();
    void tooLongOrUnrepresentableTextsAreRefused_data();
    void tooLongOrUnrepresentableTextsAreRefused();
    void guidDataStopsAtZeroAndAtItsWidth();
};

void TestResetRequestBlock::eachModeWritesOnlyItsFields()
{
    {
        ResetRequestBlock block(QUARN_RESET_TYPED_KEY);
        QVERIFY(block.setNewPassword(QStringLiteral("Abcdefgh12345678"))); // 16 bytes: no terminator
        // 256 characters fill the key field from 24 to 279. The zero expected at 280 below shows
        // that no terminator spills over into the path field.
        QVERIFY(block.setTypedKey(QString(256, QLatin1Char('k'))));
        block.setSyncCameras(true);
        const QByteArray bytes = block.bytes();
        QCOMPARE(bytes.size(), 14256);
        QCOMPARE(qFromLittleEndian<qint32>(bytes.constData()), 14256);
        QCOMPARE(int(bytes.at(4)), 3);
        QCOMPARE(int(bytes.at(5)), 1);
        QCOMPARE(bytes.mid(8, 16), QByteArray("Abcdefgh12345678"));
        QCOMPARE(bytes.mid(24, 256), QByteArray(256, 'k'));
        QCOMPARE(int(bytes.at(280)), 0);
        QCOMPARE(nonZero(bytes).last(), 279);
    }
    {
        ResetRequestBlock block(QUARN_RESET_KEY_FILE);
        QVERIFY(block.setNewPassword(QStringLiteral("Pass1234")));
        QVERIFY(block.setKeyFilePath(QString(260, QLatin1Char('p'))));
        const QByteArray bytes = block.bytes();
        QCOMPARE(int(bytes.at(4)), 2);
        QCOMPARE(int(bytes.at(5)), 0);
        QCOMPARE(bytes.mid(280, 260), QByteArray(260, 'p'));
        QCOMPARE(nonZero(bytes.mid(24, 256)), QList<int>());
        QCOMPARE(nonZero(bytes).last(), 539);
    }
    {
        ResetRequestBlock block(QUARN_RESET_GUID);
        QVERIFY(block.setNewPassword(QStringLiteral("Pass1234")));
        block.setGuidData(QByteArray("GUIDDATA"));
        const QByteArray bytes = block.bytes();
        QCOMPARE(int(bytes.at(4)), 4);
        // The 516 bytes are the key field (256) and the path field (260) together; neither is used
        // in this mode.
        QCOMPARE(nonZero(bytes.mid(24, 516)), QList<int>());
        QCOMPARE(bytes.mid(540, 9), QByteArray("GUIDDATA\0", 9));
    }
}

void TestResetRequestBlock::answersLandAtTheirQuestionsEntries()
{
    ResetRequestBlock block(QUARN_RESET_QUESTIONS);
    QVERIFY(block.setNewPassword(QStringLiteral("Pass1234")));
    QVERIFY(block.setAnswers({{3, QStringLiteral(" a ")}, {7, QStringLiteral("b")}, {11, QString(256, 'c')}}));
    const QByteArray bytes = block.bytes();
    QCOMPARE(int(bytes.at(4)), 5);
    // An entry starts at 676 + 392 * question number: question 3 gives 676 + 1176 = 1852, question
    // 7 gives 3420 and question 11 gives 4988. Within an entry the number is at 0, the answer at 4
    // and the set flag at 260.
    const int entries[3] = {1852, 3420, 4988};
    for (int entry : entries)
        QCOMPARE(qFromLittleEndian<qint32>(bytes.constData() + entry), (entry - 676) / 392);
    QCOMPARE(bytes.mid(1852 + 4, 4), QByteArray(" a \0", 4)); // answers as typed
    QCOMPARE(bytes.mid(4988 + 4, 256), QByteArray(256, 'c'));
    for (int entry : entries)
        QCOMPARE(int(bytes.at(entry + 260)), 1);
    QList<int> outside;
    for (int offset : nonZero(bytes)) {
        // Offsets below 540 pass because size, mode and password lie there. A non-zero byte
        // further on has to fall inside one of the three entries.
        bool inEntry = offset < 540;
        for (int entry : entries)
            inEntry = inEntry || (offset >= entry && offset < entry + 392);
        if (!inEntry)
            outside << offset;
    }
    QCOMPARE(outside, QList<int>());
}

void TestResetRequestBlock::tooLongOrUnrepresentableTextsAreRefused_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("password of 16") << 0 << QString(16, 'a') << true;
    QTest::newRow("password of 17") << 0 << QString(17, 'a') << false;
    // Two bytes each in UTF-8: nine of them would have been cut to eight.
    QTest::newRow("password of 18 bytes") << 0 << QString(9, QChar(0xe9)) << false;
    // QStringLiteral takes its length from the literal, so the NUL and the text behind it do reach
    // the setter.
    QTest::newRow("password with NUL") << 0 << QStringLiteral("abc\0def") << false;
    QTest::newRow("key of 257") << 1 << QString(257, 'k') << false;
    QTest::newRow("path of 260") << 2 << QString(260, 'p') << true;
    QTest::newRow("path of 261") << 2 << QString(261, 'p') << false;
    QTest::newRow("answer of 257") << 3 << QString(257, 'x') << false;
    // Half of a surrogate pair has no valid UTF-8 form, so the text is refused although it is
    // short enough.
    QTest::newRow("lone surrogate") << 0 << QString(QChar(0xd800)) << false;
}

void TestResetRequestBlock::tooLongOrUnrepresentableTextsAreRefused()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    // One mode serves all rows: the accepted path of 260 shows that setKeyFilePath() also works in
    // a typed-key block.
    ResetRequestBlock block(QUARN_RESET_TYPED_KEY);
    bool result = false;
    switch (field) {
    case 0:
        result = block.setNewPassword(text);
        break;
    case 1:
        result = block.setTypedKey(text);
        break;
    case 2:
        result = block.setKeyFilePath(text);
        break;
    default:
        result = block.setAnswers({{1, text}});
        break;
    }
    QCOMPARE(result, accepted);
    // The first 8 bytes are left out because size and mode are there even when the text is
    // refused.
    if (!accepted)
        QCOMPARE(nonZero(block.bytes().mid(8)), QList<int>()); // nothing of a refused text is written
}

void TestResetRequestBlock::guidDataStopsAtZeroAndAtItsWidth()
{
    ResetRequestBlock block(QUARN_RESET_GUID);
    // The explicit length 4 matters: without it QByteArray would end at the leading zero and the
    // setter would get no bytes to stop at.
    block.setGuidData(QByteArray("\0abc", 4));
    QCOMPARE(nonZero(block.bytes()).last(), 4); // only size and mode
    // Unlike the texts, GUID data that is too long is cut: 14256 - 540 leaves room for 13716 of
    // the 20000 bytes.
    block.setGuidData(QByteArray(20000, 'g'));
    const QByteArray bytes = block.bytes();
    QCOMPARE(bytes.mid(540), QByteArray(13716, 'g'));
}

QTEST_GUILESS_MAIN(TestResetRequestBlock)
#include "tst_reset_request_block.moc"
