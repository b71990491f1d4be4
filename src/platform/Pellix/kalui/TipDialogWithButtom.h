#pragma once

#include "PellixGlobal.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace kalui {

// The toolkit's modal message box: an icon, a wrapped plain text, OK and (for questions) Cancel.
class PELLIX_EXPORT TipDialogWithButtom : public QDialog
{
    Q_OBJECT
public:
    explicit TipDialogWithButtom(QWidget *parent = nullptr);

    void setIcon(const QString &path);
    void setText(const QString &text);
    QString text() const;
    void setCancelVisible(bool visible);
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

    // A question: OK and Cancel. 1 when confirmed, 0 otherwise.
    static int showMessageInfo(const QString &iconPath, const QString &text, QWidget *parent = nullptr);
    // A warning or a notice: OK only. 1 when confirmed.
    static int showWarnMessageInfo(const QString &iconPath, const QString &text, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    static int run(const QString &iconPath, const QString &text, QWidget *parent, bool question);

    QLabel *m_iconLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};

} // namespace kalui
