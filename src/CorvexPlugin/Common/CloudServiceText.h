#pragma once

#include <QString>

namespace CorvexPlugin {

// The wording of the cloud-service switch on the discovery panels. The edition ("VersionType") chooses the brand,
// the language ("Translator") whether the terms notice carries links.
namespace CloudServiceText {

// Edition 1 with language 1 offers no cloud service at all.
bool isSwitchHidden(int versionType, unsigned translator);
QString switchText(int versionType);
QString codeTipText(int versionType);
// The terms notice without links, and the one with links to the brand's terms and privacy pages.
QString plainNotice(int versionType);
QString linkedNotice(int versionType);

} // namespace CloudServiceText

} // namespace CorvexPlugin
