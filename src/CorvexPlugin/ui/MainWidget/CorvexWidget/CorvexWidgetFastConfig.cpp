// The batch page's part of the one-key run, handed to its FastConfigHandover: the devices the page's import added
// go on to the after-add steps, and each device's end is reported to the window.
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"

#include "controller/AddIpc/DeviceImporter.h"
#include "ui/MainWidget/CorvexWidget/FastConfigHandover.h"
#include "ui/MainWidget/CorvexWidget/PageUpgradeRun.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

void CorvexWidget::initFastConfig()
{
    m_fastConfig = new FastConfigHandover(this, m_tableStore);
    CORVEX_CHECK_CONNECT(connect(m_deviceImporter, &DeviceImporter::signalDevicesAddFinished, this, [this]() {
        if (m_adding)
            m_fastConfig->handOver(m_addedDevices);
    }));
    CORVEX_CHECK_CONNECT(
        connect(m_fastConfig, &FastConfigHandover::signalShowError, this, &CorvexWidget::signalShowError));
    CORVEX_CHECK_CONNECT(connect(m_fastConfig, &FastConfigHandover::signalRowState, this, &CorvexWidget::setRowState));
    CORVEX_CHECK_CONNECT(connect(m_fastConfig, &FastConfigHandover::signalDeviceFinished, this,
                                 &CorvexWidget::signalFastConfigFinished));
}

void CorvexWidget::setFastConfigParam(const FastConfigSettings &settings)
{
    m_upgradeRun->forgetPackageCheckCauses();
    m_fastConfig->setSettings(settings);
}

void CorvexWidget::setFastConfigFlag(bool on)
{
    m_fastConfig->setFlag(on);
}

bool CorvexWidget::fastConfigFlag() const
{
    return m_fastConfig->flag();
}

// A device the one-key run has finished with leaves the database, then the table; a row whose device could not be
// deleted stays, so the table never shows less than is stored.
void CorvexWidget::removeFastConfigDevice(int row, int idDigits)
{
    m_tableStore->removeRow(row, idDigits);
}

} // namespace CorvexPlugin
