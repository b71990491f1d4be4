/*
 * Reads two key pairs from an XML file and keeps them, or an error text, until the next load.
 * load(path) first clears the earlier result, then parses the file and passes four fields through
 * decodeKeyText. The members are filled only after all four have decoded, so a failure at the last
 * field still leaves both pairs empty.
 */
#include "CipherKeySettings.h"

#include "Cipher/Base64.h"

#include <kalui/GenericDS.h>
#include <kalui/TargetPath.h>

#include <QFile>

namespace CorvexPlugin {

namespace {

constexpr int kKeyBytes = 16;

// Decodes one 24-character Base64 text to its 16 bytes; false for anything else.
bool decodeKeyText(const QString &text, std::string &out)
{
    // White space around the value is allowed. Characters outside Latin-1 become "?", which the
    // strict decoder refuses.
    const QByteArray latin = text.trimmed().toLatin1();
    if (latin.size() != 24)
        return false;
    std::string bytes;
    if (!base64Decode(bytes, std::string(latin.constData(), static_cast<size_t>(latin.size()))))
        return false;
    // 24 characters can also stand for 17 or 18 bytes; only a text ending in "==" passes here.
    if (bytes.size() != kKeyBytes)
        return false;
    out.swap(bytes);
    return true;
}

} // namespace

QString CipherKeySettings::defaultPath()
{
    return kalui::GetTargetPathFile(QStringLiteral("maintain/CipherKeys.xml"));
}

bool CipherKeySettings::load()
{
    return load(defaultPath());
}

bool CipherKeySettings::load(const QString &path)
{
    m_defaultPair = CipherKeyPair();
    m_filePair = CipherKeyPair();
    m_error.clear();

    // The file holds secrets: tighten its rights to the owner whatever the installer left.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    kalui::GenericDS document;
    if (!document.loadXML(path)) {
        m_error = QStringLiteral("cipher key settings \"%1\" cannot be read").arg(path);
        return false;
    }
    CipherKeyPair defaultPair;
    CipherKeyPair filePair;
    const struct
    {
        const char *name;
        std::string *target;
    } fields[] = {
        {"DefaultKey", &defaultPair.key},
        {"DefaultIv", &defaultPair.iv},
        {"FileKey", &filePair.key},
        {"FileIv", &filePair.iv},
    };
    for (const auto &field : fields) {
        // An empty value fails the length check in decodeKeyText.
        const QString text = document.GetChildByName(QLatin1String(field.name)).GetValue();
        if (!decodeKeyText(text, *field.target)) {
            // Names the field but not its text: CredentialCipher writes this message to the debug
            // output, where no key may appear.
            m_error = QStringLiteral("cipher key settings \"%1\": %2 is missing or not 16 Base64 bytes")
                          .arg(path, QLatin1String(field.name));
            return false;
        }
    }
    m_defaultPair = defaultPair;
    m_filePair = filePair;
    return true;
}

} // namespace CorvexPlugin
