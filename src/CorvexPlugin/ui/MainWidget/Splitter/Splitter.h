#pragma once

#include <QSplitter>

namespace CorvexPlugin {

// Holds the device page above the discovery page; its handle folds the lower page away and brings it back in
// the proportion it had.
class Splitter : public QSplitter
{
    Q_OBJECT

public:
    explicit Splitter(QWidget *parent);

    // The first page's share of the summed height, recorded at each fold.
    double ratio() const { return m_ratio; }

public slots:
    void onShowUpChanged(bool spread);

protected:
    QSplitterHandle *createHandle() override;

private:
    double m_ratio = 0.618;
};

} // namespace CorvexPlugin
