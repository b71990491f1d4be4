#pragma once

// The loopback addresses on which each test's simulated devices and peers listen: 127.0.<block>.<host>, in blocks
// of its own. Tests run in parallel on one loopback, so configuring reads this table and stops at two tests whose
// blocks overlap, unless both name the same lock: CTest then never runs them at the same time. 127.0.0.1 serves
// peers on free ports and is nobody's block. A test names its addresses through LoopbackSubnet, which knows the
// running test by CORVEX_TEST_NAME (set for every test program).
//
// One entry a line, as configuring reads it: {"<test>", <first block>, <blocks>, <lock or nullptr>},
#include <QString>
#include <QtGlobal>

#include <cstring>
#include <deque>
#include <mutex>
#include <string>

struct LoopbackBlocks
{
    const char *test;
    int first;
    int count;
    const char *lock;
};

constexpr LoopbackBlocks kLoopbackBlocks[] = {
    {"tst_acs_tasks", 88, 1, nullptr},
    {"tst_configdialogs_template_copy", 93, 1, "import-fleet"},
    {"tst_configdialogs_template_dialog", 94, 1, nullptr},
    {"tst_device_devsim_fleet", 77, 3, "device-fleet"},
    {"tst_device_devsim_requests", 9, 1, nullptr},
    {"tst_device_devsim_sharing", 95, 1, nullptr},
    {"tst_device_http", 77, 2, "device-fleet"},
    {"tst_device_image", 79, 1, "device-fleet"},
    {"tst_device_layer", 79, 1, "device-fleet"},
    {"tst_device_package_server", 121, 1, nullptr},
    {"tst_device_sdk", 77, 2, "device-fleet"},
    {"tst_devicelist_preview_view", 41, 2, nullptr},
    {"tst_discovery_export_files", 219, 1, nullptr},
    {"tst_discovery_impostor", 177, 1, nullptr},
    {"tst_discovery_page", 70, 7, nullptr},
    {"tst_discovery_quarn_protocol", 99, 1, nullptr},
    {"tst_discovery_silence", 178, 1, nullptr},
    {"tst_discovery_shared_ports", 231, 1, nullptr},
    {"tst_discovery_tasks", 60, 1, nullptr},
    {"tst_fastconfig_online_upgrade", 153, 2, nullptr},
    {"tst_fastconfig_paraconfig", 145, 1, nullptr},
    {"tst_fastconfig_run", 141, 2, nullptr},
    {"tst_fastconfig_stage", 143, 2, nullptr},
    {"tst_fastconfig_wizard_run", 151, 2, nullptr},
    {"tst_import_devices", 91, 3, "import-fleet"},
    {"tst_mainwindow_commands", 97, 1, nullptr},
    {"tst_mainwindow_controls", 174, 1, nullptr},
    {"tst_mainwindow_discovery", 90, 1, nullptr},
    {"tst_mainwindow_discovery_panels", 169, 1, nullptr},
    {"tst_mainwindow_fleet", 167, 1, nullptr},
    {"tst_mainwindow_hidden_ticks", 186, 1, nullptr},
    {"tst_mainwindow_outcomes", 187, 1, nullptr},
    {"tst_mainwindow_params", 172, 1, nullptr},
    {"tst_mainwindow_platform", 170, 1, nullptr},
    {"tst_mainwindow_reasons", 207, 1, nullptr},
    {"tst_mainwindow_refusals", 200, 1, nullptr},
    {"tst_mainwindow_rowbuttons", 175, 1, nullptr},
    {"tst_mainwindow_secrets", 173, 1, nullptr},
    {"tst_mainwindow_stop", 201, 2, nullptr},
    {"tst_mainwindow_upgrade", 171, 1, nullptr},
    {"tst_mirrane_copy", 91, 1, "import-fleet"},
    {"tst_page_devicereads", 89, 1, nullptr},
    {"tst_page_fastconfig", 165, 1, nullptr},
    {"tst_page_online", 164, 1, nullptr},
    {"tst_page_params", 166, 1, nullptr},
    {"tst_page_runs", 161, 3, nullptr},
    {"tst_reset_password", 91, 1, "import-fleet"},
    {"tst_reset_requests", 96, 1, nullptr},
    {"tst_statecheck_engine", 31, 3, nullptr},
    {"tst_tasks_batch_fleet", 82, 1, "tasks-fleet"},
    {"tst_tasks_device", 81, 1, nullptr},
    {"tst_tasks_network", 82, 1, "tasks-fleet"},
    {"tst_tasks_rewrites", 84, 1, nullptr},
    {"tst_toolbar_sorvik", 114, 1, nullptr},
    {"tst_upgrade_engine", 61, 1, nullptr},
    {"tst_upgrade_uboot_repair", 62, 1, nullptr},
    {"tst_upgradeui_repair_panel", 63, 1, nullptr},
};

#ifdef CORVEX_TEST_NAME
// The running test's addresses.
class LoopbackSubnet
{
public:
    // "127.0.<block>.<host>" in the test's `block`th block.
    static QString address(int host, int block = 0)
    {
        return QStringLiteral("127.0.%1.%2").arg(blockNumber(block)).arg(host);
    }
    // A port of the test's own (`which` 0 to 3), for devices to move to. It lies below the range the kernel hands out
    // for port 0, so no device, peer or probe that asks for a free port can take it between choosing and moving.
    static quint16 port(int which)
    {
        if (which < 0 || which > 3)
            qFatal("a test has 4 ports of its own, not %d", which + 1);
        return quint16(20000 + 4 * blockNumber(0) + which);
    }
    // "127.0.<block>." of the test's `block`th block.
    static QString prefix(int block = 0) { return QStringLiteral("127.0.%1.").arg(blockNumber(block)); }
    // The same for a constant that wants plain text; it lives as long as the program.
    static const char *text(int host, int block = 0)
    {
        static std::mutex mutex;
        static std::deque<std::string> texts;
        std::lock_guard<std::mutex> lock(mutex);
        texts.push_back(address(host, block).toStdString());
        return texts.back().c_str();
    }

private:
    static int blockNumber(int block)
    {
        for (const LoopbackBlocks &entry : kLoopbackBlocks) {
            if (std::strcmp(entry.test, CORVEX_TEST_NAME) != 0)
                continue;
            if (block < 0 || block >= entry.count)
                qFatal("%s has %d loopback blocks, not %d", CORVEX_TEST_NAME, entry.count, block + 1);
            return entry.first + block;
        }
        qFatal("%s has no loopback block in LoopbackSubnets.h", CORVEX_TEST_NAME);
        return 0;
    }
};
#endif
