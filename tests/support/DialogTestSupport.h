#pragma once

#include "ui/Tips/TipMessageItem.h"

#include "kalui/ModalAnswer.h"
#include "kalui/MultiStateLineEdit.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// Answers every toolkit and plug-in modal dialog with `answer` and records the texts it showed.
class ModalRecorder
{
public:
    explicit ModalRecorder(int answer = 1)
    {
        kalui::SetModalAnswerFunction([this, answer](QDialog *dialog) {
            QStringList texts;
            for (const QLabel *label : dialog->findChildren<QLabel *>()) {
                if (!label->text().isEmpty())
                    texts << label->text();
            }
            shown << texts.join(QLatin1Char('|'));
            return answer;
        });
    }
    ~ModalRecorder() { kalui::SetModalAnswerFunction(nullptr); }

    bool showed(const QString &text) const
    {
        for (const QString &texts : shown) {
            if (texts.contains(text))
                return true;
        }
        return false;
    }

    QStringList shown;
};

// The next folder dialog picks this folder. The dialog runs modally once its button is clicked: it is answered from
// its own event loop.
inline void answerNextFolderDialog(QObject *owner, const QString &folder)
{
    auto *timer = new QTimer(owner);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, folder] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            timer->stop();
            timer->deleteLater();
            // The folder's whole path typed into the name field: selectFile() leaves the field alone once it has the
            // focus, and it may still name the folder the dialog opened in (the last export's, gone since), which
            // the dialog would then warn of in a message box of its own that nobody answers.
            dialog->setDirectory(folder);
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (name)
                name->setText(QDir(folder).absolutePath());
            else
                dialog->selectFile(folder);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            return;
        }
    });
    timer->start();
}

// The inline tips of a page that are not hidden, as "objectName: text".
inline QStringList shownTips(const QWidget *page)
{
    QStringList tips;
    for (const CorvexPlugin::TipMessageItem *tip : page->findChildren<CorvexPlugin::TipMessageItem *>()) {
        if (tip->isVisibleTo(page))
            tips << tip->objectName() + QStringLiteral(": ") + tip->text();
    }
    return tips;
}

inline kalui::MultiStateLineEdit *edit(const QWidget *page, const char *name)
{
    return page->findChild<kalui::MultiStateLineEdit *>(QLatin1String(name));
}

// Edits of a page that show the error look.
inline QStringList editsInError(const QWidget *page)
{
    QStringList names;
    for (const kalui::MultiStateLineEdit *e : page->findChildren<kalui::MultiStateLineEdit *>()) {
        if (e->lineEditState() == kalui::MultiStateLineEdit::ErrorState)
            names << e->objectName();
    }
    return names;
}

// The field in error keeps its tip when it merely gets the keyboard focus and loses it on a mouse press;
// true when both hold and no tip or error look is left on the page.
inline bool onlyMousePressClears(QWidget *page, const QString &editName)
{
    kalui::MultiStateLineEdit *field = edit(page, editName.toLatin1().constData());
    if (!field)
        return false;
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &focusIn);
    if (shownTips(page).isEmpty() || !editsInError(page).contains(editName))
        return false;
    QTest::mouseClick(field, Qt::LeftButton);
    return shownTips(page).isEmpty() && editsInError(page).isEmpty();
}
