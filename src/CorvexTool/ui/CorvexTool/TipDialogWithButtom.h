#pragma once

#include <QDialog>

namespace Ui {
class TipDialogWithButtom;
}

// The shell's own small modal message box (icon, wrapped text, OK and Cancel on a frameless white panel).
class TipDialogWithButtom : public QDialog
{
    Q_OBJECT
public:
    explicit TipDialogWithButtom(QWidget *parent = nullptr);
    ~TipDialogWithButtom() override;

    void setIcon(const QString &path);
    void setText(const QString &text);
    QString text() const;
    void setCancelVisible(bool visible);
    bool isCancelShown() const;

    // 1 for OK, 0 for Cancel or closing.
    static int showConfirm(const QString &iconPath, const QString &text, QWidget *parent);
    // As showConfirm, with the Cancel button hidden.
    static int showInfo(const QString &iconPath, const QString &text, QWidget *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void onClose();

private:
    void init();
    void retranslate();

    Ui::TipDialogWithButtom *ui;
};
