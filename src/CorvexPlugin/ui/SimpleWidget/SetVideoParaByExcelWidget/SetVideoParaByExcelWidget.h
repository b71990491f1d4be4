#pragma once

#include "controller/BatchControl/VideoParaInfo.h"
#include "ui/Common/SimpleWidget.h"

namespace CorvexPlugin {

class TemplateFilePart;

// The video-parameter form of the one-key wizard: the template of the video side panel on the panel frame.
class SetVideoParaByExcelWidget : public SimpleWidget
{
    Q_OBJECT

public:
    SetVideoParaByExcelWidget(bool shadow, QWidget *parent, QWidget *messageParent = nullptr);
    ~SetVideoParaByExcelWidget() override;

    VideoParaInfo getVideoParaInfo() const;
    bool isInputValid();
    bool checkFilePath();
    // Reads the chosen file; false (with the error shown and the record kept) when it gave no settings row.
    bool readFile();
    void restoreFilePath();
    void setAutoClose(bool on);
    void setFieldWidth(int width);
    QWidget *lastFocusWidget() const;
    void clearErrorState() override;

signals:
    void signalConfirmVideoConfig();

public slots:
    void onExpoetTemplate();
    void onPathComboBoxShowPopup(bool closable);
    void onOkButtonClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TemplateFilePart *m_part;
    VideoParaInfo m_videoParaInfo;
    bool m_popupClosable = true;
    bool m_autoClose = true;
    QString m_filePath;
};

} // namespace CorvexPlugin
