#pragma once

#include "ui/BaseWidget/BaseWidget.h"

#include "kalui/GenericDS.h"

class QButtonGroup;

namespace Ui {
class OrdalDialog;
}

namespace CorvexPlugin {

// Side panel of the device-API request: a request line ("PUT /ORDAL/...") and an XML body typed in or taken from
// a file, sent to every ticked device.
class OrdalDialog : public BaseWidget
{
    Q_OBJECT

public:
    enum Mode { TypedXml = 0, XmlFile = 1 };

    explicit OrdalDialog(QWidget *parent = nullptr);
    ~OrdalDialog() override;

    // The body and the request line (without blanks around it); `mode` is the chosen mode.
    void getOrdalConfig(QString &xml, QString &url, int &mode);
    void setOrdalConfig(const QString &xml, const QString &url, int mode);
    bool isInputValid();
    QWidget *lastFocusWidget() const;
    void resetTips() override;

    // True for "<GET|PUT|POST|DELETE> /ORDAL/<path>" without control characters.
    static bool isRequestLine(const QString &url);

signals:
    void signalOrdalConfig();

public slots:
    void onOkButtonClicked();
    void onRadioButtonsClicked(int id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool checkUrl();
    bool checkXmlFile();
    void showXmlError(const QString &text, bool pathError);
    void showMode(int mode);
    void setXmlErrorLook(bool error);

    Ui::OrdalDialog *m_ui;
    QButtonGroup *m_modeGroup;
    kalui::GenericDS m_xml;
};

} // namespace CorvexPlugin
