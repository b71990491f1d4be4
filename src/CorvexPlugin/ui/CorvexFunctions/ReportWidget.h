#pragma once

#include <QWidget>

namespace Ui {
class ReportWidget;
}

namespace CorvexPlugin {

// The "Report" tab: the report's name and folder, turned into the path of the CSV report.
class ReportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ReportWidget(QWidget *parent = nullptr);
    ~ReportWidget() override;

    void resetPage();
    // Folder + trimmed name + ".csv"; empty (after a tip under the name) when the name is empty or holds a
    // character a file name cannot have.
    QString getReportPath();
    QWidget *firstFocusWidget() const;
    QWidget *lastFocusWidget() const;

private:
    void initConnect();
    void showTip(const QString &text);

    Ui::ReportWidget *ui;
};

} // namespace CorvexPlugin
