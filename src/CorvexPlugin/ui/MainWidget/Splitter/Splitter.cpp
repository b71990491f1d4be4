/*
 * Supplies the custom handle and turns its fold signal into new page sizes.
 */
#include "ui/MainWidget/Splitter/Splitter.h"

#include "ui/MainWidget/Splitter/SplitterHandle.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

Splitter::Splitter(QWidget *parent)
    : QSplitter(parent)
{
}

QSplitterHandle *Splitter::createHandle()
{
    auto *handle = new SplitterHandle(orientation(), this);
    CORVEX_CHECK_CONNECT(connect(handle, &SplitterHandle::signalSpreadChanged, this, &Splitter::onShowUpChanged));
    return handle;
}

// Folding pages of 600 and 400 records a ratio of 0.6; unfolding at a sum of 800 gives 480 and
// 320. A sum of 0 keeps the old ratio.
void Splitter::onShowUpChanged(bool spread)
{
    if (count() != 2)
        return;
    const QList<int> current = sizes();
    const int first = current.at(0);
    const int second = current.at(1);
    const int sum = first + second;
    if (spread) {
        setSizes({sum, 0});
        if (sum != 0)
            m_ratio = static_cast<double>(first) / sum;
        return;
    }
    const int restoredFirst = static_cast<int>(m_ratio * sum);
    setSizes({restoredFirst, sum - restoredFirst});
}

} // namespace CorvexPlugin
