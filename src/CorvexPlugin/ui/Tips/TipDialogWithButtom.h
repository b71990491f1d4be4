#pragma once

#include <QDialog>
#include <QTimer>

namespace Ui {
class TipDialogWithButtom;
}

namespace CorvexPlugin {

// The plug-in's small frameless message box: icon, wrapped plain text, OK and optionally Cancel.
// Modal through the static helpers; also serves as a self-closing light tip.
class TipDialogWithButtom : public QDialog
{
    Q_OBJECT

public:
    explicit TipDialogWithButtom(QWidget *parent = nullptr);
    TipDialogWithButtom(int id, QWidget *parent);
    ~TipDialogWithButtom() override;

    // Each returns the exec() result: 1 after OK, 0 otherwise.
    static int showConfirm(const QString &iconPath, const QString &text, QWidget *parent);
    static int showConfirmWithButtonText(const QString &iconPath, const QString &text, const QString &buttonText,
                                         QWidget *parent);
    static int showInfo(const QString &iconPath, const QString &text, QWidget *parent);

    void showLightTip(const QString &iconPath, const QString &text, QWidget *parent);
    void setIcon(const QString &iconPath);
    void setText(const QString &text);
    void setOkButtonText(const QString &text);

    int id() const { return m_id; }

public slots:
    void onClose();
    void onTimeout();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void commonSetup();
    static int runModal(const QString &iconPath, const QString &text, const QString &buttonText, bool withCancel,
                        QWidget *parent);

    Ui::TipDialogWithButtom *ui;
    QTimer m_timer;
    int m_id = -1;
};

} // namespace CorvexPlugin
