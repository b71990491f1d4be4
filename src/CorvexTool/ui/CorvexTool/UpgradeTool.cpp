/*
 * Holds the update dialog together with the client that talks to the update server. The
 * constructor takes the server address and the prompt choice from "Upgrade.xml"; checkUpdate()
 * then asks the client, stores the new version and reports through signalUpdateCheckOver. The
 * checkbox and m_noPrompt express the same choice, the opposite of the file's Prompt value, and
 * savePrompt() keeps the three in step.
 */
#include "UpgradeTool.h"

#include "UpgradePromptSettings.h"
#include "ui_UpgradeTool.h"

#include "kal/ToolApplicationHull.h"
#include "kalui/GenericDS.h"
#include "kalui/ShareTools.h"

UpgradeTool::UpgradeTool(upgrade::tagAppProperty property, QWidget *parent)
    : kalui::BaseDialog(false, false, false, false, true, true, true, parent)
    , ui(new Ui::UpgradeToolClass)
    , m_appProperty(std::move(property))
{
    // The generated form is built on a hidden holder, and only its frame goes into the base dialog
    // as the centre widget.
    m_formHolder = new QWidget(this);
    m_formHolder->hide();
    ui->setupUi(m_formHolder);
    setCenterWidget(ui->frame);
    setCenterMargin(0);
    // init() must run before initConnect(): it sets the checkbox, and with the signal already
    // connected a ticked box would rewrite the file on every construction.
    init();
    initConnect();
}

UpgradeTool::~UpgradeTool()
{
    delete ui;
}

void UpgradeTool::init()
{
    setFixedSize(420, 198);
    setConfirmText(tr("Upgrade"));
    setTitle(tr("Upgrade"));
    ui->iconLabel->setPixmap(QPixmap(QStringLiteral(":/CorvexFunc/Public/Image/Public/warn.png")));

    kalui::GenericDS root;
    root.loadXML(UpgradePromptSettings::filePath());
    const int language = kal::ToolApplicationHull::instance()->language();
    // Language 0 and 1 each have their own address element; for any other language the address
    // stays empty.
    const QString serverElement = language == 0 ? QStringLiteral("ServerAddressEn")
        : language == 1                         ? QStringLiteral("ServerAddressZh")
                                                : QString();
    if (!serverElement.isEmpty() && root.hasChild(serverElement))
        m_serverAddress = UpgradePromptSettings::valueOf(root, serverElement).trimmed();
    // Without a Prompt element the dialog prompts.
    m_noPrompt = root.hasChild(QStringLiteral("Prompt"))
        && UpgradePromptSettings::numberOf(root, QStringLiteral("Prompt")) == 0;
    ui->checkBox->setChecked(m_noPrompt);

    m_upgrade = QSharedPointer<upgrade::Upgrade>::create();
    m_upgrade->setServerAddr(m_serverAddress.toUtf8().toStdString());
}

void UpgradeTool::initConnect()
{
    CORVEX_CHECK_CONNECT(connect(ui->checkBox, SIGNAL(stateChanged(int)), this, SLOT(onCheckBoxStateChange(int))));
}

// Emits exactly one result per call, before returning.
void UpgradeTool::checkUpdate()
{
    std::string info;
    if (m_upgrade && m_upgrade->checkUpdate(info, m_appProperty)) {
        // Stored before the signal, because the receiver reads newVersionText() while handling it.
        setNewVersion(QString::fromUtf8(info.c_str()));
        emit signalUpdateCheckOver(true);
        return;
    }
    emit signalUpdateCheckOver(false);
}

bool UpgradeTool::lastCheckAnswered() const
{
    return m_upgrade && m_upgrade->lastCheckAnswered();
}

void UpgradeTool::setNewVersion(const QString &version)
{
    m_newVersion = QStringLiteral("V") + version;
    ui->versionLabel->setText(m_newVersion);
}

QString UpgradeTool::newVersionText() const
{
    return m_newVersion;
}

bool UpgradeTool::isNoPrompt() const
{
    return m_noPrompt;
}

// Reads the box itself, whereas isNoPrompt() returns the stored choice that the checks go by.
bool UpgradeTool::isNoPromptTicked() const
{
    return ui->checkBox->isChecked();
}

// Takes effect with the next checkUpdate(), which passes the property to the client.
void UpgradeTool::setAppProperty(const upgrade::tagAppProperty &property)
{
    m_appProperty = property;
}

void UpgradeTool::onUpgrade()
{
    if (m_upgrade && !m_upgrade->dowmloadPackage())
        ShareTools::debugMessage(QStringLiteral("update package not downloaded"));
}

// The box says "No Prompt", so its state is inverted: ticked saves Prompt 0, unticked saves Prompt
// 1.
void UpgradeTool::onCheckBoxStateChange(int state)
{
    if (state == Qt::Unchecked)
        savePrompt(true);
    else if (state == Qt::Checked)
        savePrompt(false);
}

void UpgradeTool::savePrompt(bool prompt)
{
    const QString path = UpgradePromptSettings::filePath();
    kalui::GenericDS root;
    // The file is loaded afresh so that saving keeps its other elements as they are on disk now.
    const bool loaded = root.loadXML(path);
    // Set whether or not the file can be read or saved, so the choice holds at least for this
    // session.
    m_noPrompt = !prompt;
    if (loaded) {
        UpgradePromptSettings::setValue(root, QStringLiteral("Prompt"),
                                        prompt ? QStringLiteral("1") : QStringLiteral("0"));
        if (!root.SaveXML(path))
            ShareTools::debugMessage(QStringLiteral("Upgrade.xml not saved: %1").arg(path));
    } else {
        ShareTools::debugMessage(QStringLiteral("Upgrade.xml not read, left unchanged: %1").arg(path));
    }
    // The slot can also be called directly with a state the box does not have; without the
    // blocker, setChecked() would then emit stateChanged and save a second time.
    const QSignalBlocker blocker(ui->checkBox);
    ui->checkBox->setChecked(!prompt);
}
