// What the hostile XML inputs cost now that they go through the bounded reader: each is fed as the program takes
// it (a device reply as text, a settings file from disk) and the time, the outcome and the peak memory of the
// process so far are printed; then the tolerant document class on the shapes that cost it most, and last what the
// reader's check adds to a large, harmless reply.

#include "BoundedXmlReader.h"
#include "Configure/ConfigToolSettings.h"
#include "HostileXml.h"
#include "XmlDocument/XmlDocument.h"
#include "kalui/GenericDS.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

using namespace CorvexPlugin;

namespace {

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void print(const char *input, qint64 bytes, bool loaded, const QElapsedTimer &timer)
{
    std::printf("hostile_xml: input=\"%s\" bytes=%lld outcome=%s ms=%.1f peak_rss_mb=%.0f\n", input,
                static_cast<long long>(bytes), loaded ? "loaded" : "refused", double(timer.nsecsElapsed()) / 1e6,
                peakRssMb());
}

void reply(const char *input, const QByteArray &text)
{
    QElapsedTimer timer;
    timer.start();
    kalui::GenericDS tree;
    const bool loaded = tree.loadXmlString(QString::fromUtf8(text));
    print(input, text.size(), loaded, timer);
}

void settingsFile(const QTemporaryDir &home, const char *input, const QByteArray &content)
{
    const QString path = home.filePath(QStringLiteral("ConfigTool.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return;
    file.close();
    QElapsedTimer timer;
    timer.start();
    ConfigToolSettings settings;
    const bool loaded = settings.load(path);
    print(input, content.size(), loaded, timer);
}

// The tolerant reader of the firmware-code replies and the package table.
void tolerant(const char *input, const QByteArray &text)
{
    QElapsedTimer timer;
    timer.start();
    XmlDocument document;
    const bool wellFormed = document.setDocument(text.constData(), std::size_t(text.size()));
    std::printf("hostile_xml: tolerant input=\"%s\" bytes=%d well_formed=%s ms=%.1f\n", input, text.size(),
                wellFormed ? "yes" : "no", double(timer.nsecsElapsed()) / 1e6);
}

// A harmless reply near the size limit: many small elements.
QByteArray largeReply()
{
    QByteArray text = "<List>";
    const QByteArray item = "<Item><id>12345</id><name>camera</name><enabled>true</enabled></Item>\n";
    while (text.size() + item.size() + 7 < BoundedXmlReader::DefaultMaxBytes)
        text += item;
    return text + "</List>";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("CORVEX_HOME", home.path().toLocal8Bit());

    reply("device reply nested 25,000 deep", nestedXml("Parlo", 25000));
    reply("device reply with a 50 KB entity used 2,000 times", entityXml("Parlo", 50 * 1024, 2000));
    reply("16 MiB device reply with a 50 KB entity used 5.5 million times",
          entityXml("Parlo", 50 * 1024, (BoundedXmlReader::DefaultMaxBytes - 60 * 1024) / 3));
    settingsFile(home, "ConfigTool.xml nested 30,000 deep", nestedXml("ConfigTool", 30000));
    settingsFile(home, "settings file nested 8,000 deep", nestedXml("ConfigTool", 8000));
    settingsFile(home, "ConfigTool.xml with a 50 KB entity used 20,000 times",
                 entityXml("ConfigTool", 50 * 1024, 20000));

    tolerant("nested 25,000 deep", nestedXml("Parlo", 25000));
    tolerant("70,000 start tags never ended", QByteArray("<a>").repeated(70000));
    tolerant("256 open elements, 4 million stray end tags",
             QByteArray("<a>").repeated(256) + QByteArray("</b>").repeated(4000000));

    const QByteArray large = largeReply();
    QElapsedTimer timer;
    timer.start();
    QDomDocument direct;
    direct.setContent(large);
    const double directMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    QDomDocument bounded;
    const bool read = BoundedXmlReader::read(large, bounded) == BoundedXmlReader::Result::Ok;
    const double boundedMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("hostile_xml: harmless reply bytes=%d read=%s dom_only_ms=%.1f bounded_ms=%.1f ratio=%.2f\n",
                large.size(), read ? "yes" : "no", directMs, boundedMs, boundedMs / directMs);
    return 0;
}
