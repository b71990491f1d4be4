/*
 * Builds the user-visible texts of the cloud-service switch, choosing the brand by edition number.
 * The functions keep no state; each picks a literal and looks it up through translated() at the
 * time of the call, so a text follows the translators installed then. linkedNotice() is the only
 * one that returns HTML, put together from translated pieces and anchor().
 */
#include "Common/CloudServiceText.h"

#include <QCoreApplication>

namespace CorvexPlugin {
namespace CloudServiceText {

namespace {
// Must equal the context written out in each QT_TRANSLATE_NOOP below. The macro only marks a
// literal for extraction, so with a differing context the lookup finds nothing and the English
// source text is shown.
const char kContext[] = "CorvexPlugin::CloudServiceText";
// Where each brand keeps its terms pages.
const char kTessioHost[] = "https://www.tessio-cloud.example";
// Neither host ends in a slash, because the page paths appended in linkedNotice() begin with one.
const char kAmbrelHost[] = "https://www.ambrel-cloud.example";

QString translated(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

QString anchor(const QString &url, const QString &title)
{
    // The two-argument arg() fills both places in one pass, so a percent sequence inside the URL
    // is not taken for a placeholder.
    return QStringLiteral("<a style='color: blue;' href=\"%1\"> \"%2\"</a>").arg(url, title);
}
} // namespace

bool isSwitchHidden(int versionType, unsigned translator)
{
    return versionType == 1 && translator == 1;
}

QString switchText(int versionType)
{
    return versionType == 1 ? translated(QT_TRANSLATE_NOOP("CorvexPlugin::CloudServiceText", "Enable Ambrel service"))
                            : translated(QT_TRANSLATE_NOOP("CorvexPlugin::CloudServiceText", "Enable Tessio service"));
}

QString codeTipText(int versionType)
{
    return versionType == 0 ? translated(
               QT_TRANSLATE_NOOP("CorvexPlugin::CloudServiceText",
                                 "To enable Tessio service,you need to create a verification code or edit the default "
                                 "verification code."))
                            : translated(QT_TRANSLATE_NOOP(
                                "CorvexPlugin::CloudServiceText",
                                "To enable Ambrel service,you need to create a verification code or edit the default "
                                "verification code."));
}

QString plainNotice(int versionType)
{
    // The notice is one whole sentence per brand, so a translator can order it freely, unlike the
    // pieces of linkedNotice().
    return versionType == 0 ? translated(
               QT_TRANSLATE_NOOP("CorvexPlugin::CloudServiceText",
                                 "The Tessio service will require internet access.Please read the \"Terms of Service\" "
                                 "and \"Privacy Policy\" before enabling the service."))
                            : translated(QT_TRANSLATE_NOOP(
                                "CorvexPlugin::CloudServiceText",
                                "The Ambrel service will require internet access.Please read the \"Terms of Service\" "
                                "and \"Privacy Policy\" before enabling the service."));
}

QString linkedNotice(int versionType)
{
    // Decides host, page names and intro together: edition 0 gets the plain page names, other
    // editions those starting with "qz_".
    const bool tessio = versionType == 0;
    const QString host = QLatin1String(tessio ? kTessioHost : kAmbrelHost);
    const QString terms = host
        + QLatin1String(tessio ? "/views/terms/termsofservice.html" : "/views/terms/qz_termsofservice.html");
    const QString privacy = host
        + QLatin1String(tessio ? "/views/terms/privacypolicy.html" : "/views/terms/qz_privacypolicy.html");
    const QString intro = tessio
        ? translated(QT_TRANSLATE_NOOP("CorvexPlugin::CloudServiceText",
                                       "The Tessio service will require internet access.Please read the "))
        : translated(QT_TRANSLATE_NOOP("CorvexPlugin::CloudServiceText",
                                       "The Ambrel service will require internet access.Please read the "));
    // The order of the pieces is fixed in code. The intro ends with a blank and the last piece
    // starts with one, and translations have to keep these for the words to stay apart.
    return intro + anchor(terms, translated(QT_TRANSLATE_NOOP("CorvexPlugin::CloudServiceText", "Terms of Service")))
        + translated(QT_TRANSLATE_NOOP("CorvexPlugin::CloudServiceText", "and"))
        + anchor(privacy, translated(QT_TRANSLATE_NOOP("CorvexPlugin::CloudServiceText", "Privacy Policy")))
        + translated(QT_TRANSLATE_NOOP("CorvexPlugin::CloudServiceText", " before enabling the service."));
}

} // namespace CloudServiceText
} // namespace CorvexPlugin
