// Device CSV files: the libcsv reader with its bounds, then the import row rules, as the CSV add page runs them.
#include "FuzzCheck.h"

#include "Common/Device/DeviceInfo.h"
#include "Public/Csv/CSVController.h"
#include "Public/Import/ImportRowRules.h"

#include <QByteArray>

using namespace CorvexPlugin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    ImportRowRules::csvHeaderLineOk(bytes.left(bytes.indexOf('\n') + 1));

    CSVController controller(nullptr);
    DeviceInfo kept;
    kept.ip = QStringLiteral("kept");
    QVector<DeviceInfo> devices{kept};
    if (controller.importDevicesFromData(devices, bytes)) {
        // Every device is one line at least after the header.
        FUZZ_CHECK(devices.size() <= bytes.count('\n') + bytes.count('\r'));
    } else {
        FUZZ_CHECK(!controller.errorText().isEmpty());
        FUZZ_CHECK(devices.size() == 1 && devices.first().ip == kept.ip);
    }
    return 0;
}
