/*
 * Shows product name and version and opens the manual or the licence folder through the desktop.
 * The constructor sets up the form and then init() fills it, wires the buttons and computes the
 * version text. Language and edition from ToolApplicationHull choose the manual's path, and the
 * edition also decides whether Check Update is offered. Both open actions go through openUrl,
 * where a replaceable function shared by the whole process can stand in for the desktop services.
 * Check Update itself is only passed on as a signal for the owner to handle.
 */
#include "AboutMenuDialog.h"

#include "TipDialogWithButtom.h"
#include "ui_AboutMenuDialog.h"

#include "kal/ToolApplicationHull.h"
#include "kalui/ShareTools.h"
#include "kalui/Skin.h"
#include "kalui/TargetPath.h"
#include "kalui/WindowTools.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QUrl>

namespace {

// The program folder without its trailing separator.
QString applicationFolder()
{
    QString folder = kalui::GetTargetPath();
    // The paths appended to this folder start with a slash, so a trailing one here would be
    // doubled.
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

const QString kHintIcon = QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png");

// A function-local static is built on first use, so it is ready whenever setUrlOpener is called.
// An empty function means that the desktop services are used.
AboutMenuDialog::UrlOpener &urlOpener()
{
    static AboutMenuDialog::UrlOpener opener;
    return opener;
}

} // namespace

AboutMenuDialog::AboutMenuDialog(QWidget *parent)
    : kalui::Widget(parent)
    , ui(new Ui::AboutMenuDialog)
{
    ui->setupUi(this);
    init();
    setAttribute(Qt::WA_TranslucentBackground, true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The panel filters its own events, which is how eventFilter sees its deactivation.
    installEventFilter(this);
    setObjectName(QStringLiteral("AboutMenuDialog"));
}

AboutMenuDialog::~AboutMenuDialog()
{
    delete ui;
}

void AboutMenuDialog::init()
{
    const QPixmap logo(QStringLiteral(":/CorvexTool/Image/Logo/logo96.png"));
    // A logo that cannot be loaded leaves whatever the form put in the label.
    if (!logo.isNull())
        ui->iconLabel->setPixmap(logo.scaledToWidth(96, Qt::SmoothTransformation));

    CORVEX_CHECK_CONNECT(connect(ui->userManualBtn, SIGNAL(clicked()), this, SLOT(onUserManual())));
    CORVEX_CHECK_CONNECT(connect(ui->openSourceBtn, SIGNAL(clicked()), this, SLOT(onOpenSourceSoftwareLicenses())));
    CORVEX_CHECK_CONNECT(connect(ui->checkUpdateBtn, SIGNAL(clicked()), this, SIGNAL(signalCheckUpdate())));

    setVersionText(tr("v3.1.2.8build") + QString::number(buildDate()));

    bool opened = false;
    const QString sheet = kalui::ReadStyleSheet(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexFun.qss"), &opened);
    if (opened)
        setStyleSheet(sheet);

    if (kal::ToolApplicationHull::instance()->versionType() != 0)
        ui->checkUpdateBtn->hide();
}

void AboutMenuDialog::setNameText(const QString &text)
{
    ui->nameLabel->setText(text);
}

void AboutMenuDialog::setVersionText(const QString &text)
{
    ui->versionLabel->setText(text);
}

QString AboutMenuDialog::versionText() const
{
    return ui->versionLabel->text();
}

bool AboutMenuDialog::isCheckUpdateShown() const
{
    // isHidden() reports the button's own explicit state, so the answer is right even while the
    // panel itself is not on screen; isVisible() would be false then.
    return !ui->checkUpdateBtn->isHidden();
}

// Cuts the text at fixed positions: month at 0, day at 4, year at 7. For "Jan  1 2024" the day
// field is " 1", trimmed to 1, and the padded parts "2024", "01" and "01" join to 20240101. An
// unknown month name stays 0 and gives "00" in the middle.
unsigned AboutMenuDialog::buildDate(const char *compilerDate)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QString text = QString::fromLatin1(compilerDate);
    const QString monthText = text.mid(0, 3);
    int month = 0;
    for (int i = 0; i < 12; ++i) {
        if (monthText == QLatin1String(months[i]))
            month = i + 1;
    }
    const unsigned day = text.mid(4, 2).trimmed().toUInt();
    const QString year = text.mid(7, 4);
    const QString number = year + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'))
        + QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
    return number.toUInt();
}

// Language 1 selects the Chinese manual and every other value the English one; edition 0 selects
// the Bp folder and every other value Nu. The result starts with a slash, to be joined to a folder
// without a trailing one.
QString AboutMenuDialog::manualRelativePath(int language, int versionType)
{
    if (language == 1) {
        return versionType == 0 ? QStringLiteral("/Standard/Bp/Ch/") + QStringLiteral("Corvex用户手册B.PDF")
                                : QStringLiteral("/Standard/Nu/Ch/") + QStringLiteral("Corvex工具N.PDF");
    }
    return versionType == 0 ? QStringLiteral("/Standard/Bp/En/") + QStringLiteral("Corvex User Manual B.PDF")
                            : QStringLiteral("/Standard/Nu/En/") + QStringLiteral("Corvex User Manual N.PDF");
}

void AboutMenuDialog::setUrlOpener(const UrlOpener &opener)
{
    urlOpener() = opener;
}

bool AboutMenuDialog::openUrl(const QUrl &url)
{
    if (urlOpener())
        return urlOpener()(url);
    return QDesktopServices::openUrl(url);
}

bool AboutMenuDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Closes the panel as soon as another window becomes active. The base call returns false, so
    // the event still reaches the panel.
    if (event->type() == QEvent::WindowDeactivate)
        close();
    return QObject::eventFilter(watched, event);
}

bool AboutMenuDialog::onUserManual()
{
    const kal::ToolApplicationHull *hull = kal::ToolApplicationHull::instance();
    const QString path = applicationFolder() + manualRelativePath(hull->language(), hull->versionType());
    // A proper local-file URL: spaces and non-ASCII names are encoded, whatever the folder.
    const QUrl url = QUrl::fromLocalFile(path);
    ShareTools::debugMessage(QStringLiteral("user manual: %1 (%2)").arg(path, url.toString()));

    // Messages are owned by the parent's window rather than by this panel, which closes itself
    // when a message box takes the activation.
    QWidget *owner = kalui::GetIndependentWindow(parentWidget());
    const QFileInfo info(path);
    // The suffix comparison is case-sensitive and matches the upper-case ".PDF" that
    // manualRelativePath builds.
    if (info.exists() && info.isFile() && info.suffix() == QLatin1String("PDF")) {
        if (!openUrl(url)) {
            TipDialogWithButtom::showInfo(kHintIcon, tr("Open User's Manual fail."), owner);
            return false;
        }
        return true;
    }
    TipDialogWithButtom::showInfo(kHintIcon, tr("No user manual found."), owner);
    return false;
}

bool AboutMenuDialog::onOpenSourceSoftwareLicenses()
{
    const QString folder = applicationFolder() + QStringLiteral("/Open Source Software Licenses");
    if (!openUrl(QUrl::fromLocalFile(folder))) {
        TipDialogWithButtom::showInfo(kHintIcon, tr("Open Open Source Software Licenses file directory failed."),
                                      kalui::GetIndependentWindow(parentWidget()));
    }
    return true;
}
