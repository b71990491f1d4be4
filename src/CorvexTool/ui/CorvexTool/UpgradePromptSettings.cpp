/*
 * Reads and changes the update-prompt values in "Upgrade.xml", where each setting is an element
 * with a "Value" child. applyEditionRule() loads the file, changes the tree in memory and saves it
 * whole; the small accessors work on a tree the caller has loaded, and setValue() reaches the disk
 * only when the caller saves.
 */
#include "UpgradePromptSettings.h"

#include "InquiryIfUpdatePromptDialog.h"

#include "kalui/GenericDS.h"
#include "kalui/ModalAnswer.h"
#include "kalui/ShareTools.h"
#include "kalui/TargetPath.h"

namespace {
const QString kValue = QStringLiteral("Value");
} // namespace

QString UpgradePromptSettings::valueOf(const kalui::GenericDS &root, const QString &element)
{
    return root.GetChildByName(element).GetChildByName(kValue).GetValue();
}

// Surrounding blanks are ignored: " 1 " gives 1, while "1x" or a number too large for int gives 0.
int UpgradePromptSettings::numberOf(const kalui::GenericDS &root, const QString &element)
{
    bool ok = false;
    const int value = valueOf(root, element).trimmed().toInt(&ok);
    return ok ? value : 0;
}

void UpgradePromptSettings::setValue(kalui::GenericDS &root, const QString &element, const QString &value)
{
    root.GetChildByName(element).GetChildByName(kValue).SetValue(value);
}

QString UpgradePromptSettings::filePath()
{
    return kalui::GetTargetPathFile(QStringLiteral("Upgrade.xml"));
}

int UpgradePromptSettings::askFirstRunQuestion()
{
    InquiryIfUpdatePromptDialog dialog(nullptr);
    return kalui::ExecModal(&dialog);
}

UpgradePromptSettings::Outcome UpgradePromptSettings::applyEditionRule(int versionType, const Question &ask)
{
    const QString path = filePath();
    kalui::GenericDS root;
    if (!root.loadXML(path)) {
        // Saving here would replace the user's file with an empty tree; leave it for the user to mend.
        ShareTools::debugMessage(QStringLiteral("Upgrade.xml not read, left unchanged: %1").arg(path));
        return Outcome::NotRead;
    }

    if (versionType == 0) {
        // A missing or unreadable IsFirstLoading reads as 0 and therefore counts as already
        // handled, so no question appears.
        if (numberOf(root, QStringLiteral("IsFirstLoading")) != 1)
            return Outcome::Unchanged;
        // Changed only in memory until SaveXML() below, so a program that ends while the question
        // is open asks again at the next start. An answer of 1 stores IsFirstLoading 0 and Prompt
        // 1; any other answer, or an empty ask, stores Prompt 0.
        setValue(root, QStringLiteral("IsFirstLoading"), QStringLiteral("0"));
        const int answer = ask ? ask() : 0;
        setValue(root, QStringLiteral("Prompt"), answer == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        if (!root.SaveXML(path))
            return Outcome::NotSaved;
        return Outcome::Asked;
    }

    // Written at every start of such an edition, so a Prompt switched on in the meantime does not
    // last beyond the next start.
    setValue(root, QStringLiteral("Prompt"), QStringLiteral("0"));
    if (!root.SaveXML(path))
        return Outcome::NotSaved;
    return Outcome::PromptOff;
}
