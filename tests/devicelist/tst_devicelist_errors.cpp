/*
 * Checks the wording an error list gives to failed device tasks, both as direct lookups from
 * numbers to text and as cells of rows added to an ErrorModel. Most checks come in pairs: a _data
 * slot fills a table of inputs and expected texts, and the slot of the same name runs once per
 * table row with a fresh model, so no rows carry over. The language checks add their row while a
 * ProgramLanguage object lives and read the cells after it is gone. The other checks load no
 * language and expect the built-in texts or the bare translation keys.
 */
#include "Common/Device/DeviceResult.h"
#include "ui/Common/ErrorList/ErrorMessage.h"
#include "ui/Common/ErrorList/ErrorModel.h"

#include "ProgramLanguage.h"
#include "ShownToolTip.h"

#include <QtTest>

using namespace CorvexPlugin;

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data is not a test of its own: it is called before the slot with the same name
// less that ending. Rename the two together, or the test runs without a table and its QFETCH calls
// fail.
class TestDevicelistErrors : public QObject
{
    Q_OBJECT

private slots:
    void detailTexts_data();
    void detailTexts();
    void statusTexts_data();
    void statusTexts();
    void httpConfigurationRows_data();
    void httpConfigurationRows();
    void refusedRowsSayWhy_data();
    void refusedRowsSayWhy();
    void ownBodyAndSentReplyRows_data();
    void ownBodyAndSentReplyRows();
    void rowsKeepTheirOwnReasons_data();
    void rowsKeepTheirOwnReasons();
    void sdkTextsAgree();
    void upgradeErrorTexts();
    void compositeItems();
    void discoveryRows_data();
    void discoveryRows();
    void classNames();
};

// The same code can read differently by type and step, so a row gives the three together. Code 23
// has a sentence at type 4, step 8, but at step 10 it is only "Error Id : 23". An empty expected
// text means the model shows nothing for that combination, which is a different result from the
// generic "Error Id" form.
void TestDevicelistErrors::detailTexts_data()
{
    // Values are streamed into a row in the order of these columns, and QFETCH finds them by
    // column name and type. Reordering, renaming or retyping a column means changing the rows and
    // the fetching slot with it.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("sdk 23") << 4 << 8 << 23 << "Device doesn't support this function.";
    QTest::newRow("program 8000") << 4 << 8 << 8000 << "Device not support.";
    // 8001 has a text at step 10, in the next row, but is blank at step 8 instead of falling back
    // to a number.
    QTest::newRow("program 8001 outside step 10") << 4 << 8 << 8001 << "";
    QTest::newRow("http login 8001") << 4 << 10 << 8001 << "Device not support onvif.";
    QTest::newRow("http login 8003") << 3 << 10 << 8003 << "Incorrect user name or password.";
    // Step 10 picks the table here, not the type: types 1, 3 and 4 are each tried with it, and
    // code 23 gives the numeric form under both 1 and 3.
    QTest::newRow("decoder group takes the http table") << 1 << 10 << 23 << "Error Id : 23";
    QTest::newRow("login with step 10") << 3 << 10 << 23 << "Error Id : 23";
    // The program's own codes the HTTP step has no text for read as in every other task's rows.
    QTest::newRow("http configuration 8011") << 4 << 10 << 8011 << "Unreadable device reply.";
    QTest::newRow("http configuration 8010") << 4 << 10 << 8010 << "Request too large.";
    QTest::newRow("http configuration 30006") << 4 << 10 << 30006 << "Invalid XML Content.";
    QTest::newRow("http configuration 30001") << 4 << 10 << 30001 << "Error Id : 30001";
    QTest::newRow("device api 30005") << 4 << 12 << 30005 << "Invalid XML Format.";
    QTest::newRow("device api 30001") << 4 << 12 << 30001 << "";
    // 30000 is read by the upgrade rule, which takes 20000 off a code it has no sentence for:
    // 30000 - 20000 = 10000. Its neighbour 30001 at the same step is blank, so the boundary
    // between the two rules lies right here.
    QTest::newRow("30000 is an upgrade code") << 4 << 12 << 30000 << "Error code: 10000";
    QTest::newRow("upgrade 20004") << 6 << 1 << 20004 << "Disconnected from the network";
    // No sentence exists for this one, so the offset comes off: 20001 - 20000 = 1. 20004 and 20011
    // have sentences and do not show a number.
    QTest::newRow("upgrade 20001") << 6 << 1 << 20001 << "Error code: 1";
    QTest::newRow("upgrade 20011") << 6 << 1 << 20011 << "The device still runs its old firmware after the reboot";
    QTest::newRow("program 8008") << 2 << 3 << 8008 << "Saving to the device database failed.";
    QTest::newRow("program 8009") << 2 << 3 << 8009 << "";
    QTest::newRow("program 8018")
        << 4 << 24 << 8018 << "The device's document could not be kept as the device wrote it; nothing was written.";
    // The program's own body that could not be made blames no device; a reply to a request sent does not say
    // nothing was written.
    QTest::newRow("program 8019") << 4 << 24 << 8019
                                  << "The program could not make the document to send; nothing was sent.";
    QTest::newRow("program 8020") << 4 << 24 << 8020
                                  << "The device's reply could not be read; the request may have been carried out.";
    QTest::newRow("http configuration 8019")
        << 4 << 10 << 8019 << "The program could not make the document to send; nothing was sent.";
    QTest::newRow("negative sdk") << 9 << -1 << -1 << "Error Id : -1";
    // 51 is among the codes known to the SDK table with an empty text, so the cell stays blank and
    // no "Error Id : 51" appears.
    QTest::newRow("sdk silent 51") << 8 << -1 << 51 << "";
    // Type 5 has its own small numbers, unrelated to the SDK's. A code it does not know is printed
    // unchanged, so 99 gives "Error code: 99" with no offset taken off.
    QTest::newRow("download 1000") << 5 << -1 << 1000 << "Opening file failed";
    QTest::newRow("download 1001") << 5 << 0 << 1001 << "Writing file failed";
    QTest::newRow("download cancelled") << 5 << 0 << 5 << "Download canceled";
    // A failed package download names what went wrong.
    QTest::newRow("download unreachable") << 5 << 0 << 7 << "The package server could not be reached";
    QTest::newRow("download broke off") << 5 << 0 << 9 << "The download broke off";
    QTest::newRow("download timed out") << 5 << 0 << 10 << "The download timed out";
    QTest::newRow("download refused") << 5 << 0 << 11 << "The package server refused the package";
    QTest::newRow("download untrusted") << 5 << 0 << 12 << "The package server's certificate is not trusted";
    QTest::newRow("download other") << 5 << 0 << 99 << "Error code: 99";
    // A device the one-key upgrade finds no package for says why.
    QTest::newRow("no newer package") << 6 << 4 << 8012 << "No newer package for this device on the package server.";
    QTest::newRow("no package server") << 6 << 4 << 8014
                                       << "Not checked for a package: no package server is configured.";
    QTest::newRow("opening failure") << 7 << 0 << 1 << "Open Configuration error";
    // A type outside the known ones gives an empty text, not an error and not the generic number
    // form.
    QTest::newRow("unknown kind") << 10 << 0 << 1 << "";
    QTest::newRow("preview wrong password") << 9 << -1 << 1 << "Incorrect user name or password. Please try again.";
}

// detailText is a lookup on its three arguments, so the model needs no rows here. The failing
// table row is named in the test output, which is why the row names say what is special about the
// case.
void TestDevicelistErrors::detailTexts()
{
    QFETCH(int, type);
    QFETCH(int, step);
    QFETCH(int, code);
    QFETCH(QString, text);
    ErrorModel model;
    QCOMPARE(model.detailText(type, step, code), text);
}

// The status text names the task that failed and depends on type and step alone, without the code.
// Several rows sit on the edges of the known steps: 17 has a text and 18 none for type 2, while
// for type 4 both -1 and 40 are blank and 16 is a gap just before 17.
void TestDevicelistErrors::statusTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    QTest::newRow("group 10") << 1 << 10 << "Decoder Parameters";
    QTest::newRow("group 17") << 2 << 17 << "OSD Parameters";
    QTest::newRow("group 18") << 2 << 18 << "";
    QTest::newRow("login") << 3 << -1 << "Login";
    QTest::newRow("item 0") << 4 << 0 << "Modify password error.";
    QTest::newRow("item 16") << 4 << 16 << "";
    QTest::newRow("item 17") << 4 << 17 << "OSD error";
    QTest::newRow("item 40") << 4 << 40 << "";
    QTest::newRow("item -1") << 4 << -1 << "";
    QTest::newRow("download") << 5 << 3 << "DownLoad";
    QTest::newRow("upgrade step 2") << 6 << 2 << "Upgrade(resotre step)";
    QTest::newRow("upgrade step 5") << 6 << 5 << "";
    // An opening failure has a blank status, although detailTexts expects a details text for the
    // same type and step.
    QTest::newRow("opening failure") << 7 << 0 << "";
    QTest::newRow("add ipc") << 8 << 0 << "Add Ipc";
    QTest::newRow("preview") << 9 << -1 << "Channel preview";
}

void TestDevicelistErrors::statusTexts()
{
    QFETCH(int, type);
    QFETCH(int, step);
    QFETCH(QString, text);
    ErrorModel model;
    QCOMPARE(model.operationText(type, step), text);
}

// Qt Test turns plain string literals into QString as UTF-8, so the Chinese texts match only while
// this source is saved and compiled as UTF-8. The int casts give the codes the exact type of their
// column, which Qt Test checks as values are streamed in.
void TestDevicelistErrors::httpConfigurationRows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("details");
    const QString enStatus = QStringLiteral("Onvif and Cgi by http error.");
    const QString zhStatus = QStringLiteral("通过 HTTP 设置 ONVIF 和 CGI 失败。");
    QTest::newRow("en, unreadable reply")
        << "en" << int(CodeBadReply) << enStatus << "Unreadable device reply; nothing was written.";
    QTest::newRow("zh, unreadable reply")
        << "zh_CN" << int(CodeBadReply) << zhStatus << "设备返回内容无法解析，未写入。";
    QTest::newRow("en, no ONVIF") << "en" << int(CodeOnvifNotSupported) << enStatus << "Device not support onvif.";
    QTest::newRow("zh, no ONVIF") << "zh_CN" << int(CodeOnvifNotSupported) << zhStatus << "设备不支持 ONVIF。";
    // A code without a sentence still goes through translation: the wording around the number
    // changes with the language, and the 10 is put in unchanged.
    QTest::newRow("en, client error") << "en" << 10 << enStatus << "Error Id : 10";
    QTest::newRow("zh, client error") << "zh_CN" << 10 << zhStatus << "错误码：10";
}

// A row of the HTTP configuration task as the error list shows it in each language.
void TestDevicelistErrors::httpConfigurationRows()
{
    QFETCH(QString, language);
    QFETCH(int, code);
    QFETCH(QString, status);
    QFETCH(QString, details);
    ErrorModel model;
    {
        // Keep the adding inside this block and the reading outside it. The cells are read once
        // texts has gone out of scope, so the check covers the wording a row keeps after it was
        // added.
        const ProgramLanguage texts(language);
        // A failed QVERIFY returns from the slot, so a language that did not load is reported as
        // such and not as a puzzling text mismatch further down.
        QVERIFY(texts.loaded());
        model.addErrorRow(QStringLiteral("127.0.0.5"), 80, KindItemFinished, ItemHttpConfig, 0, code);
    }
    QCOMPARE(model.index(0, ErrorModel::StatusColumn).data().toString(), status);
    QCOMPARE(model.index(0, ErrorModel::DetailsColumn).data().toString(), details);
    // Channel 0 is shown as a number. Rows added by addQuarnErrorRow show "N/A" in this column
    // instead.
    QCOMPARE(model.index(0, ErrorModel::ChannelColumn).data().toString(), QStringLiteral("0"));
}

void TestDevicelistErrors::refusedRowsSayWhy_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("details");
    // refusedRowsSayWhy repeats these two strings when it builds its row, so change them in both
    // places. They appear untranslated in both languages; only the code's text and the joining
    // words differ.
    const QString resource = QStringLiteral("GET /ORDAL/Image/channels/1/WDR");
    const QString reason = QStringLiteral("unknown encoding cp950: bytes A4 A4 at offset 60");
    // The plus binds tighter than the stream operator, so the joined pieces go in as one value for
    // the details column. English joins with a dash and a colon, Chinese with a bracketed phrase
    // and full-width punctuation.
    QTest::newRow("en, unreadable") << "en" << int(CodeBadReply)
                                    << "Unreadable device reply; nothing was written. \u2014 " + resource + ": "
            + reason;
    QTest::newRow("zh, unreadable") << "zh_CN" << int(CodeBadReply)
                                    << "设备返回内容无法解析，未写入。原因（" + resource + "）：" + reason;
    QTest::newRow("en, not kept")
        << "en" << int(CodeDocumentNotKept)
        << "The device's document could not be kept as the device wrote it; nothing was written. \u2014 " + resource
            + ": " + reason;
    QTest::newRow("zh, not kept") << "zh_CN" << int(CodeDocumentNotKept)
                                  << "无法按设备写入的原样保留设备的文档，未写入。原因（" + resource + "）：" + reason;
}

// Request and reason are columns here because they vary from row to row, and the test passes them
// on to the model unchanged. The expected details are built from the same two variables, so the
// cell has to repeat them exactly.
void TestDevicelistErrors::ownBodyAndSentReplyRows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("details");
    const QString put = QStringLiteral("PUT /ORDAL/Image/channels/1/WDR");
    const QString control = QStringLiteral("holds U+0001, a character XML does not allow");
    const QString nested = QStringLiteral("nested deeper than 256 levels");
    QTest::newRow("en, body not made") << "en" << int(CodeBodyNotMade) << put << control
                                       << "The program could not make the document to send; nothing was sent. \u2014 "
            + put + ": " + control;
    QTest::newRow("zh, body not made") << "zh_CN" << int(CodeBodyNotMade) << put << control
                                       << "程序无法生成要发送的文档，未发送。原因（" + put + "）：" + control;
    QTest::newRow("en, reply to a write unread")
        << "en" << int(CodeSentReplyUnread) << put << nested
        << "The device's reply could not be read; the request may have been carried out. \u2014 " + put + ": " + nested;
    QTest::newRow("zh, reply to a write unread")
        << "zh_CN" << int(CodeSentReplyUnread) << put << nested
        << "无法解析设备的回复，请求可能已执行。原因（" + put + "）：" + nested;
}

// The program's own body refused before it is sent, and a request sent whose reply could not be read, each say
// what is known in each language, then the request and the reason, in the Details cell and its tooltip.
void TestDevicelistErrors::ownBodyAndSentReplyRows()
{
    QFETCH(QString, language);
    QFETCH(int, code);
    QFETCH(QString, resource);
    QFETCH(QString, reason);
    QFETCH(QString, details);
    ErrorModel model;
    {
        const ProgramLanguage texts(language);
        QVERIFY(texts.loaded());
        // The braces fill ResultRow by position: address, port, kind, item, channel, code,
        // request, reason. Two neighbouring ints swapped by mistake would still compile.
        model.addResultRow(
            {QStringLiteral("127.0.0.5"), 8000, KindItemFinished, ItemAcsWdr, -1, code, resource, reason});
    }
    // A result with a reason makes one list row; the reason belongs in its Details cell and not in
    // a row of its own.
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex cell = model.index(0, ErrorModel::DetailsColumn);
    QCOMPARE(cell.data().toString(), details);
    // The tooltip goes through ShownToolTip before it is compared, so what has to equal the cell
    // is the text that helper yields, not the raw string stored under the role.
    QCOMPARE(ShownToolTip::text(cell.data(Qt::ToolTipRole).toString()), details);
}

// A refused document's row keeps the code's text first, then names the request and the reason, in the Details
// cell and its tooltip, in each language.
void TestDevicelistErrors::refusedRowsSayWhy()
{
    QFETCH(QString, language);
    QFETCH(int, code);
    QFETCH(QString, details);
    ErrorModel model;
    {
        const ProgramLanguage texts(language);
        QVERIFY(texts.loaded());
        model.addResultRow({QStringLiteral("127.0.0.5"), 8000, KindItemFinished, ItemAcsWdr, -1, code,
                            QStringLiteral("GET /ORDAL/Image/channels/1/WDR"),
                            QStringLiteral("unknown encoding cp950: bytes A4 A4 at offset 60")});
    }
    const QModelIndex cell = model.index(0, ErrorModel::DetailsColumn);
    QCOMPARE(cell.data().toString(), details);
    QCOMPARE(ShownToolTip::text(cell.data(Qt::ToolTipRole).toString()), details);
}

// Each row shows the reason it came with, and a row that came without one (the six-argument form) the code's text
// alone: with many devices refused at once, whatever rows of another port, channel, step or code are listed beside
// it, and when two tasks on one device report the same step and code one right after the other.
void TestDevicelistErrors::rowsKeepTheirOwnReasons_data()
{
    QTest::addColumn<QVector<ResultRow>>("rows"); // in the order they come
    const QString first = QStringLiteral("127.0.0.5");
    const QString second = QStringLiteral("127.0.0.6");
    const QString x = QStringLiteral("GET /ORDAL/x");
    // Kind and item are fixed here, so rows built with this differ only in the arguments passed. A
    // row for another item has to be written out in full.
    const auto wdr = [](const QString &ip, int port, int channel, int code, const QString &request,
                        const QString &reason) {
        return ResultRow{ip, port, KindItemFinished, ItemAcsWdr, channel, code, request, reason};
    };
    // The first row is the base, and the next five each change one of address, item, code, port
    // and channel. The last repeats the base's six identifying values without a reason: it must
    // show the code's text alone, though "reason one" came earlier for the same values.
    QTest::newRow("many devices, steps, channels and codes") << QVector<ResultRow>{
        wdr(first, 8000, -1, CodeBadReply, x, QStringLiteral("reason one")),
        wdr(second, 8000, -1, CodeBadReply, {}, {}),
        {first, 8000, KindItemFinished, ItemAcsSupplementLight, -1, CodeBadReply, x, QStringLiteral("another step")},
        wdr(first, 8000, -1, CodeRequestTooLarge, {}, {}),
        wdr(first, 8001, -1, CodeBadReply, x, QStringLiteral("another port")),
        wdr(first, 8000, 1, CodeBadReply, x, QStringLiteral("another channel")),
        wdr(first, 8000, -1, CodeBadReply, {}, {})};

    const QString request = QStringLiteral("GET /ORDAL/Image/channels/1/WDR");
    const QString shiftJis = QStringLiteral("could not be written back as read: Shift_JIS bytes 87 90 at offset 60");
    const QString cp950 = QStringLiteral("unknown encoding cp950: bytes A4 A4 at offset 41");
    const QString later = QStringLiteral("could not be written back as read: Shift_JIS bytes 87 90 at offset 75");
    // An empty reason drops the request as well, so such a row carries neither and takes the path
    // for rows without a reason.
    const auto kept = [&](const QString &reason) {
        return wdr(first, 8000, -1, CodeDocumentNotKept, reason.isEmpty() ? QString() : request, reason);
    };
    QTest::newRow("one device and step, two refusals") << QVector<ResultRow>{kept(shiftJis), kept(cp950)};
    QTest::newRow("one device and step, a refusal, then a row without a reason")
        << QVector<ResultRow>{kept(shiftJis), kept(QString())};
    // The first and third reasons differ only in the offset, 60 against 75, so reasons mixed up
    // between rows show even when the beginnings are alike.
    QTest::newRow("one device and step, three refusals")
        << QVector<ResultRow>{kept(shiftJis), kept(cp950), kept(later)};
}

void TestDevicelistErrors::rowsKeepTheirOwnReasons()
{
    QFETCH(QVector<ResultRow>, rows);
    ErrorModel model;
    for (const ResultRow &row : rows) {
        // Both ways of adding feed the same model, so their rows share one numbering and one
        // order. That lets a row without a reason stand directly beside one that has it.
        if (row.hasReason())
            model.addResultRow(row);
        else
            model.addErrorRow(row.ip, row.port, row.kind, row.item, row.channel, row.code);
    }
    // The loop below relies on this count: it uses the numbers shown in the list to index into
    // rows.
    QCOMPARE(model.rowCount(), rows.size());
    // Newest on top: the row numbered n is the nth that came.
    for (int shown = 0; shown < model.rowCount(); ++shown) {
        const int number = model.index(shown, ErrorModel::IdColumn).data().toString().toInt();
        // With three rows, the top one (shown 0) must be numbered 3 - 0 = 3 and is compared with
        // rows.at(2), the last that came. This check also guards the index below: a cell that is
        // not a number converts to 0, which cannot match, because the smallest expected number is
        // 1.
        QCOMPARE(number, rows.size() - shown);
        const ResultRow &came = rows.at(number - 1);
        // The code's text is taken from the model itself, so this test is about how text, request
        // and reason are joined and which row they belong to. The wording is pinned in
        // detailTexts.
        QString expected = model.detailText(came.kind, came.item, came.code);
        if (came.hasReason())
            expected += QStringLiteral(" \u2014 ") + came.request + QStringLiteral(": ") + came.reason;
        const QModelIndex details = model.index(shown, ErrorModel::DetailsColumn);
        QCOMPARE(details.data().toString(), expected);
        QCOMPARE(ShownToolTip::text(details.data(Qt::ToolTipRole).toString()), expected);
        // Trimmed, so blanks around the address in the cell do not matter.
        QCOMPARE(model.index(shown, ErrorModel::IpColumn).data().toString().trimmed(), came.ip);
    }
}

// Runs one range of codes through both lookups, which must agree, and sorts each code into one of
// three groups: unknown codes give the numeric form, silent ones an empty text, and the rest a
// real sentence. The range starts below zero and ends past the highest known code, so the gaps
// between known codes are covered too.
void TestDevicelistErrors::sdkTextsAgree()
{
    ErrorMessage message;
    // These are known codes with an empty text. They must also be in table, because the loop tests
    // for unknown codes first and would otherwise expect "Error Id" for them.
    const QSet<int> silent = {0, 51, 65, 67, 68};
    QSet<int> table;
    for (int code = 0; code <= 83; ++code)
        table << code;
    for (int code = 200; code <= 222; ++code)
        table << code;
    table << 87 << 153 << 401;
    for (int code = -1; code <= 500; ++code) {
        const QString text = message.getErrorMessage(code);
        QCOMPARE(ErrorModel::sdkErrorText(code), text);
        if (!table.contains(code))
            QCOMPARE(text, QStringLiteral("Error Id : %1").arg(code));
        else if (silent.contains(code))
            QVERIFY2(text.isEmpty(), qPrintable(QString::number(code)));
        else
            QVERIFY2(!text.isEmpty() && !text.startsWith(QLatin1String("Error Id")), qPrintable(QString::number(code)));
    }
    // 0 to 83 gives 84 codes, 200 to 222 gives 23, and three stand alone: 84 + 23 + 3 = 110. A set
    // drops duplicates, so overlapping ranges would make the size smaller.
    QCOMPARE(table.size(), 110);
    QCOMPARE(message.getErrorMessage(153), QStringLiteral("The user is locked."));
    QCOMPARE(message.getErrorMessage(401), QStringLiteral("Not enough permissions."));
}

// Calls the upgrade lookup directly, with no type or step. Codes with a sentence use it, as 20010
// and 7 do. 20012 has none and loses its offset, 20012 - 20000 = 12, while 8000 is printed whole
// in the "Error Id" form.
void TestDevicelistErrors::upgradeErrorTexts()
{
    QCOMPARE(ErrorModel::upgradeErrorText(8000), QStringLiteral("Error Id : 8000"));
    QCOMPARE(ErrorModel::upgradeErrorText(20012), QStringLiteral("Error code: 12"));
    QCOMPARE(ErrorModel::upgradeErrorText(20001), QStringLiteral("Error code: 1"));
    QCOMPARE(ErrorModel::upgradeErrorText(20010), QStringLiteral("Upgrade canceled"));
    QCOMPARE(ErrorModel::upgradeErrorText(7), QStringLiteral("Failed to connect to the device."));
}

// Some tasks set several things at once, and their text lists the names before one shared failure
// ending. No language is loaded, so the keys are compared letter for letter, ending included.
void TestDevicelistErrors::compositeItems()
{
    ErrorModel model;
    // Untranslated: the keys joined by a real separator, the failure key straight after.
    QCOMPARE(model.taskText(21), QStringLiteral("M1CardCanMake, EMCardCanMakeParameterSettingFailqRgoXTrK"));
    // Eight separators join nine names.
    QCOMPARE(model.taskText(33).count(QStringLiteral(", ")), 8);
    // The tab after EndTime is part of the expected text, so tidying it away in the key would
    // break this match.
    QVERIFY(model.taskText(33).contains(QStringLiteral("EndTime\tParameterSettingFailqRgoXTrK")));
    for (int item = 18; item <= 39; ++item) {
        const QString text = model.taskText(item);
        QVERIFY(text.endsWith(QLatin1String("ParameterSettingFailqRgoXTrK")));
        // Qt puts the replacement character where bytes do not decode, so finding one would mean
        // that a name or separator was damaged on its way into the string.
        QVERIFY2(!text.contains(QChar::ReplacementCharacter), qPrintable(text));
    }
}

// The kind picks the status and the code picks the details. An unknown kind leaves the status
// blank but still gets details, unlike detailText, which returns nothing for an unknown type.
void TestDevicelistErrors::discoveryRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("details");
    // The status does not follow from the kind alone: a time-out shows "Activate", where the other
    // activation rows show "Activate failed."
    QTest::newRow("activation time-out") << 0 << 2011 << "Activate"
                                         << "Time out.";
    QTest::newRow("activation password") << 0 << 2024 << "Activate failed."
                                         << "Wrong password.";
    // Codes without a sentence are set between "Error" and ":others", sign included, so -5 further
    // down gives "Error-5:others".
    QTest::newRow("activation other") << 0 << 7 << "Activate failed."
                                      << "Error7:others";
    QTest::newRow("guid") << 1 << 2009 << "Export GUID file failed."
                          << "Device deny.";
    QTest::newRow("guid, file not written") << 1 << 8007 << "Export GUID file failed."
                                            << "Open file failed.";
    QTest::newRow("guid, every name taken")
        << 1 << 8017 << "Export GUID file failed."
        << "Not written: this minute's file name and \"-2\" to \"-100\" were all taken.";
    QTest::newRow("questions") << 2 << 8000 << "Set questions failed."
                               << "Device not support.";
    QTest::newRow("network") << 3 << -5 << "Modify network parameters failed."
                             << "Error-5:others";
    QTest::newRow("unknown kind") << 5 << 1 << ""
                                  << "Error1:others";
}

// These rows come in through another method with its own kind numbers, but they fill the same
// columns as the task rows. Their channel cell reads "N/A".
void TestDevicelistErrors::discoveryRows()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QString, status);
    QFETCH(QString, details);
    ErrorModel model;
    model.addQuarnErrorRow(QStringLiteral("127.0.0.5"), 8000, kind, 0, code);
    QCOMPARE(model.index(0, ErrorModel::StatusColumn).data().toString(), status);
    QCOMPARE(model.index(0, ErrorModel::DetailsColumn).data().toString(), details);
    QCOMPARE(model.index(0, ErrorModel::ChannelColumn).data().toString(), QStringLiteral("N/A"));
}

void TestDevicelistErrors::classNames()
{
    QCOMPARE(ErrorMessage::getDeviceClassName(0), QStringLiteral("EncodingDevice"));
    QCOMPARE(ErrorMessage::getDeviceClassName(102), QStringLiteral("AccessController"));
    QCOMPARE(ErrorMessage::getDeviceClassName(106), QStringLiteral("SecurityRadar"));
    // Numbers without a class give an empty name, both below the range and in the gap between 0
    // and 102. A null QString compares equal to an empty one, so either result passes.
    QCOMPARE(ErrorMessage::getDeviceClassName(-1), QString());
    QCOMPARE(ErrorMessage::getDeviceClassName(5), QString());
}

// This main creates a QCoreApplication only, so the tests run without a display; a test that needs
// widgets or pixmaps would need another main macro. The moc include below has to stay after the
// class, because the class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestDevicelistErrors)
#include "tst_devicelist_errors.moc"
