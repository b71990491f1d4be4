#!/usr/bin/env python3
"""Writes demo.json: a few hundred simulated devices of every kind on 127.0.1.1 onwards."""
import json
import random
import sys

random.seed(20221)
plan = [
    ("camera", 120), ("ptzCamera", 20), ("recorder", 40), ("dvr", 20), ("decoder", 10), ("alarmPanel", 15),
    ("accessController", 25), ("doorStation", 15), ("indoorStation", 15), ("masterStation", 10), ("radar", 10),
]
type_names = {
    "camera": ["CVX-C2140-N", "CVX-C2346-VZ", "CVX-C2083-CL"], "ptzCamera": ["CVX-P4425-TW", "CVX-P7232-TX"],
    "recorder": ["CVX-N7616-S2", "CVX-N7732-S4", "CVX-N9664-S8"], "dvr": ["CVX-D7208-Q1", "CVX-D7216-Q2"],
    "decoder": ["CVX-X6904-H"], "alarmPanel": ["CVX-A9608-W"], "accessController": ["CVX-K1804-RC", "CVX-K1R560"],
    "doorStation": ["CVX-V6113-E"], "indoorStation": ["CVX-H8350-W"], "masterStation": ["CVX-M5211"],
    "radar": ["CVX-R2120"],
}
language_sets = [["en"], ["en", "fr", "de"], ["en", "es", "pt"], ["zh", "en"], ["en", "ru", "pl", "tr"]]
devices = []
index = 0
for kind, count in plan:
    for _ in range(count):
        index += 1
        address = "127.0.%d.%d" % (1 + (index - 1) // 250, 1 + (index - 1) % 250)
        name = random.choice(type_names[kind])
        major = random.choice([4, 5])
        device = {
            "address": address,
            "kind": kind,
            "typeName": name,
            "serial": "%s%s%09dCV%s" % (name, random.choice(["20210817", "20220325", "20230109"]),
                                         100000000 + index, random.choice("ABCDEFGH") + random.choice("WXYZ")),
            "mac": "02:ca:00:00:%02x:%02x" % (index >> 8, index & 255),
            "firmwareVersion": "V%d.%d.%d" % (major, random.randint(0, 7), random.randint(0, 90)),
            "firmwareBuild": random.choice(["210817", "220325", "221201", "230109"]),
            "languages": random.choice(language_sets),
            "gb28181": random.random() < 0.3,
        }
        if kind == "recorder":
            slots = random.choice([16, 32, 64])
            device["ipChannels"] = slots
            device["ipChannelsUsed"] = random.randint(0, min(slots, 12))
        if kind == "dvr":
            device["firmwareCodeV2"] = random.random() < 0.3
            device["languageKind"] = random.choice([1, 2, 3])
            device["webComponents"] = random.choice(["norvale", "dravo", "other"])
            device["languageFiles"] = random.choice(["xml", "json", "both"])
        if kind in ("camera", "ptzCamera") and random.random() < 0.1:
            device["firmwareCodeV2"] = False
            device["languageKind"] = 1
        devices.append(device)

# Class words without a kind of their own, so the demo shows every device class the identification knows.
for index, class_word, type_word, name in [
        (207, 253, 0, "CVX-G1000"), (208, 253, 0, "CVX-G1000"), (209, 258, 0, "CVX-G2000"),
        (222, 65534, 153, "CVX-A9616-W"), (223, 65534, 153, "CVX-A9616-W"), (224, 65534, 153, "CVX-A9616-W")]:
    device = devices[index]
    device["classWord"] = class_word
    device["typeWord"] = type_word
    device["typeName"] = name
    device["serial"] = name + device["serial"][-21:]  # keeps date, number and suffix
    if class_word != 65534:
        device["deviceName"] = "Network Device"

# A few devices with faults, to show failure rows.
devices[5]["faults"] = {"offline": True}
devices[17]["faults"] = {"slowMs": 3000}
devices[33]["faults"] = {"lockedOut": True}
devices[60]["password"] = "Other-Pass9"
devices[150]["faults"] = {"refuseCommands": [1062]}
devices[181]["faults"] = {"silent": True}

# What the state checks find: abnormal, sleeping and full disks, lost signals, idle channels, busy CPUs, and
# service ports turned off.
devices[0]["stateCheck"] = {"disks": ["healthy", "abnormal"], "clients": {"1": ["127.0.0.1", "127.0.0.2"]}}
devices[1]["stateCheck"] = {"deviceState": "cpuAbnormal"}
devices[2]["stateCheck"] = {"deviceState": "hardwareError", "disks": ["full"]}
devices[140]["stateCheck"] = {"disks": ["healthy", "sleeping", "full", "unformatted"]}
devices[185]["stateCheck"] = {"disks": ["healthy", "abnormal"], "signalLost": [2, 3], "notRecording": [5]}
devices[190]["stateCheck"] = {"signalLost": [1], "bitRates": {"2": 512}}
devices[3]["closedPorts"] = ["rtsp"]
devices[4]["closedPorts"] = ["telnet", "http"]
devices[186]["closedPorts"] = ["rtsp", "telnet"]

# A recorder one of whose IP channels is off line, as its channel list shows.
recorder = next(d for d in devices[140:180] if d.get("ipChannelsUsed", 0) >= 3 and "faults" not in d)
recorder["ipChannelsOffline"] = 1

# The discovery side: factory-new devices to activate, odd type codes, IPv6, cloud-service states, reset modes.
for index in (3, 9, 27, 44, 71, 122, 128, 145, 171, 188, 230, 261):
    devices[index]["activated"] = False
# The new cameras have a newer package on the demo's package server (scripts/run starts it on 127.0.0.1:18443), so
# a one-key run with the online upgrade upgrades them; the other new devices have none and say so. Their firmware
# answers the firmware-code resource, where the add step reads the code (a device without it gets a code built
# from its legacy parts, never a named one).
for index in (3, 9, 27, 44, 71):
    devices[index]["firmwareCode"] = "CVX-DEMO-NEW"
    devices[index].pop("firmwareCodeV2", None)
for index in (45, 46, 47):
    devices[index]["discovery"] = {"deviceTypeCode": 0x9D10 + index}
for index in range(80, 90):
    devices[index]["discovery"] = {"ipv6State": 1, "supportFlags": 0x47, "ipv6Address": "fd00::%x" % index,
                                   "ipv6Gateway": "fd00::1", "ipv6PrefixLength": 64}
for index in range(100, 110):
    devices[index].setdefault("discovery", {})["tessioState"] = 1
devices[12]["discovery"] = {"verificationCodeMode": 1}
devices[14]["discovery"] = {"resetModes": 0x08}
devices[15]["discovery"] = {"supportFlags": 0x04, "resetModes": 0}
devices[16]["discovery"] = {"dhcpEnabled": 1, "tessioSupported": 0}
devices[290]["discovery"] = {"description": "KZP-HIDDEN-PROBE"}

# Devices to try firmware upgrades and boot-loader repairs on, with images that scripts/run writes for them
# (corvex-devsim --write-image): cameras that take "CVX-DEMO-UPGRADE" images, one refusing every image, and devices
# waiting in their boot loaders for a "CVX-DEMO-REPAIR" image, calling where scripts/run's repair servers listen.
for number in range(1, 5):
    devices.append({
        "address": "127.0.3.%d" % number, "kind": "camera", "typeName": "CVX-C2140-N",
        "serial": "CVX-C2140-N20230109%09dCVUX" % (900000000 + number), "mac": "02:ca:00:03:00:%02x" % number,
        "firmwareVersion": "V5.5.0", "firmwareBuild": "230109", "languages": ["en"], "gb28181": False,
        "firmwareCode": "CVX-DEMO-UPGRADE", "faults": {"rebootMs": 3000},
    })
devices[-1]["faults"]["upgradeFault"] = "refuseImage"
for number in range(11, 14):
    devices.append({
        "address": "127.0.3.%d" % number, "kind": "camera", "typeName": "CVX-C2346-VZ",
        "serial": "CVX-C2346-VZ20230109%09dCVBX" % (900000000 + number), "mac": "02:ca:00:03:00:%02x" % number,
        "firmwareVersion": "V5.4.0", "firmwareBuild": "220325", "languages": ["en"], "gb28181": False,
        "firmwareCode": "CVX-DEMO-REPAIR", "bootLoaderTo": "127.0.0.1:9110", "faults": {"rebootMs": 3000},
    })

fleet = {
    "defaults": {"user": "admin", "password": "Demo12345", "sdkPort": 8000, "httpPort": 80},
    "devices": devices,
    "packages": [{"firmwareCode": "CVX-DEMO-NEW", "version": "V5.6.0",
                  "packageUrl": "https://127.0.0.1:18443/fw/demo-new-5.6.0.dav"}],
}
out = sys.argv[1] if len(sys.argv) > 1 else "demo.json"
with open(out, "w") as f:
    json.dump(fleet, f, indent=1)
    f.write("\n")
print("%d devices written to %s" % (len(devices), out))
