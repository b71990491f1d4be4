#pragma once

#include "ui/Common/SimpleWidget.h"

namespace Ui {
class ExportCsvWidget;
}

namespace CorvexPlugin {

// The pop-up behind the device table's "Export CSV" button: asks for a file name and a folder, checks them and
// emits signalExportCsv(); it writes nothing itself.
class ExportCsvWidget : public SimpleWidget
{
    Q_OBJECT

public:
    explicit ExportCsvWidget(QWidget *parent);
    ~ExportCsvWidget() override;

    // The folder text as it stands.
    QString getFilePath() const;
    // The name as typed, without extension.
    QString getFileName() const;
    // The target file: the folder joined with the name and ".csv" (a separator is added when missing).
    static QString joinTargetPath(const QString &folder, const QString &name);

    void clearErrorState() override;

signals:
    void signalExportCsv();

public slots:
    void onConfirm();
    // false while the folder chooser is open: losing activation to it must not close the panel.
    void onPathComboBoxShowPopup(bool autoClose);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitSize();
    void showNameError(const QString &text);
    void showPathError(const QString &text);

    Ui::ExportCsvWidget *m_form;
    bool m_autoClose = true;
};

} // namespace CorvexPlugin
