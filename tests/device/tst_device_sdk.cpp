// The device SDK against the simulator: logins, lock-out and session limits, records, device-API requests,
// operations, many threads at once and what its log holds.
#include "DeviceFleetFixture.h"
#include "TestTime.h"

class TestDeviceSdk : public DeviceFleetFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startFleet(); }
    void cleanupTestCase() { stopFleet(); }

    // Error 1 is the refusal for a wrong user name or password. An unknown user gets the same code
    // as a wrong password, so the caller can't tell from it which of the two was wrong.
    void loginResult_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("error");
        QTest::newRow("good") << kUser << kPassword << 0;
        QTest::newRow("wrong password") << kUser << "nope" << 1;
        QTest::newRow("unknown user") << "guest" << kPassword << 1;
        QTest::newRow("empty password") << kUser << "" << 1;
    }

    // Runs once for each row. A good login must also deliver the device record, and whatever the
    // result, the device must hold no session afterwards.
    void loginResult()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, error);
        OVRIN_DEVICEINFO_V30 info;
        std::memset(&info, 0, sizeof(info));
        const int userId = OVRIN_Login_V30("127.0.78.1", device("127.0.78.1")->sdkPort(), user.toLatin1().constData(),
                                           password.toLatin1().constData(), &info);
        if (error == 0) {
            QVERIFY(userId >= 0);
            QCOMPARE(QByteArray(info.serialNumber), QByteArray("SER127.0.78.1"));
            QCOMPARE(int(info.analogChannelCount), 1);
            QVERIFY(OVRIN_Logout(userId));
        } else {
            QVERIFY(userId < 0);
            QCOMPARE(OVRIN_GetLastError(), error);
        }
        QCOMPARE(sessions("127.0.78.1"), 0);
        devsim::DeviceState &state = device("127.0.78.1")->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        state.unlock();
    }

    void loginV40()
    {
        OVRIN_USER_LOGIN_INFO login;
        std::memset(&login, 0, sizeof(login));
        std::strcpy(login.deviceAddress, "127.0.77.2");
        login.port = device("127.0.77.2")->sdkPort();
        std::strcpy(login.userName, kUser);
        std::strcpy(login.password, kPassword);
        login.loginMode = 2;
        OVRIN_DEVICEINFO_V40 info;
        std::memset(&info, 0, sizeof(info));
        const int userId = OVRIN_Login_V40(&login, &info);
        QVERIFY(userId >= 0);
        QCOMPARE(int(info.device.ipChannelCountLow), 16);
        QVERIFY(OVRIN_Logout_V30(userId));
        // The first logout ends the user id, so a second one with the same id fails as an unknown
        // user instead of succeeding quietly.
        QVERIFY(!OVRIN_Logout_V30(userId));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NO_USER));
    }

    // Three bad passwords are each refused with error 1. The fourth attempt has the right password
    // and still fails, now with the lock-out error, which proves that the lock is checked ahead of
    // a valid password.
    void lockOut()
    {
        for (int i = 0; i < 3; ++i) {
            QVERIFY(login("127.0.77.3", "bad") < 0);
            QCOMPARE(OVRIN_GetLastError(), 1);
        }
        QVERIFY(login("127.0.77.3") < 0);
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_USER_LOCKED));
        setFaults("127.0.77.3", "{\"lockedOut\": false}"); // unlocks
        const int userId = login("127.0.77.3");
        QVERIFY(userId >= 0);
        OVRIN_Logout(userId);
    }

    // The device takes two sessions. Both are held open while the third login is refused; closing
    // the first frees one place, and the login after that gets it.
    void sessionLimit()
    {
        const int first = login("127.0.77.4");
        const int second = login("127.0.77.4");
        QVERIFY(first >= 0 && second >= 0);
        QVERIFY(login("127.0.77.4") < 0);
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_MAX_USERS));
        QVERIFY(OVRIN_Logout(first));
        const int third = login("127.0.77.4");
        QVERIFY(third >= 0);
        OVRIN_Logout(second);
        OVRIN_Logout(third);
        QCOMPARE(sessions("127.0.77.4"), 0);
    }

    void unreachableAndSilent()
    {
        // Offline: nobody listens, the connect is refused.
        QElapsedTimer timer;
        timer.start();
        QVERIFY(OVRIN_Login_V30("127.0.77.6", 8000, kUser, kPassword, nullptr) < 0);
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_CONNECT));
        // Silent: the connection is taken but never answered; the time-out bounds the call.
        timer.restart();
        // The timer is restarted before this call so that the refused connect above is not counted
        // in the bound.
        QVERIFY(login("127.0.77.5") < 0);
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_TIMEOUT));
        QVERIFY2(timer.elapsed() < TestTime::bound(3000), qPrintable(QString::number(timer.elapsed())));
        // A device that goes silent in the middle of a login.
        const int userId = login("127.0.78.2");
        QVERIFY(userId >= 0);
        // Here the login already exists when the device goes silent, so it is a config read that
        // runs into the time-out. The login itself survives it.
        setFaults("127.0.78.2", "{\"silent\": true}");
        OVRIN_DEVICECFG config;
        QVERIFY(!OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, sizeof(config), nullptr));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_TIMEOUT));
        // The device has to answer again before the logout, which would otherwise meet the same
        // silence.
        setFaults("127.0.78.2", "{\"silent\": false}");
        QVERIFY(OVRIN_Logout(userId));
    }

    // Reads the device record once in full, then goes through the ways a read can be refused. Each
    // refusal has its own error, and the login stays usable after all of them, as the platform
    // read near the end shows.
    void deviceConfig()
    {
        const int userId = login("127.0.77.1");
        QVERIFY(userId >= 0);
        OVRIN_DEVICECFG config;
        std::memset(&config, 0, sizeof(config));
        uint32_t returned = 0;
        QVERIFY(OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, sizeof(config), &returned));
        // The returned size equals the whole record, so a reply cut short would be noticed here
        // even if the fields checked below had arrived.
        QCOMPARE(returned, uint32_t(sizeof(config)));
        QCOMPARE(QByteArray(config.serialNumber), QByteArray("SER127.0.77.1"));
        QCOMPARE(QByteArray(config.deviceTypeName), QByteArray("CVX-TEST-CAM"));
        QCOMPARE(config.softwareVersion, uint32_t(0x05040005));
        QCOMPARE(config.softwareBuildDate, uint32_t(0x00160319));
        QCOMPARE(int(config.deviceClass), 31);
        // A buffer smaller than the record, a camera without IP channels, a refused command, a bad user id.
        QVERIFY(!OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, 100, nullptr));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_PARAMETER));
        std::vector<char> block(sizeof(OVRIN_IPPARACFG));
        // The buffer has the right size for the record, so the refusal comes from the camera
        // having no such block and not from the size check.
        QVERIFY(!OVRIN_GetDVRConfig(userId, OVRIN_GET_IPPARACFG, 0, block.data(), block.size(), nullptr));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NOT_SUPPORTED));
        // The fault names commands by number. Refusing 1100 turns down the OVRIN_GET_DEVICECFG
        // read that worked above, and the error is the same as for a block the camera doesn't
        // have.
        setFaults("127.0.77.1", "{\"refuseCommands\": [1100]}");
        QVERIFY(!OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, sizeof(config), nullptr));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NOT_SUPPORTED));
        setFaults("127.0.77.1", "{\"refuseCommands\": []}");
        // An offset of 100000 gives an id that no login of this run has received.
        QVERIFY(!OVRIN_GetDVRConfig(userId + 100000, OVRIN_GET_DEVICECFG, 1, &config, sizeof(config), nullptr));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NO_USER));
        OVRIN_PLATFORM_INFO platform;
        QVERIFY(OVRIN_GetDVRConfig(userId, OVRIN_GET_PLATFORM_INFO, 0, &platform, sizeof(platform), nullptr));
        QCOMPARE(platform.platformWord, uint32_t(0x00a1b2c3));
        QVERIFY(OVRIN_Logout(userId));
    }

    // Reads the recorder's channel block, fills the free slot at index 2, writes the block back
    // and reads it into a second buffer. The whole record travels each way, so an edit must start
    // from a block that was just read, or the other slots would be overwritten.
    void ipChannelRoundTrip()
    {
        const int userId = login("127.0.77.2");
        QVERIFY(userId >= 0);
        auto block = std::make_unique<OVRIN_IPPARACFG>();
        std::memset(block.get(), 0, sizeof(*block));
        QVERIFY(OVRIN_GetDVRConfig(userId, OVRIN_GET_IPPARACFG, 0, block.get(), sizeof(*block), nullptr));
        QCOMPARE(int(block->devices[0].enable), 1);
        QCOMPARE(int(block->devices[2].enable), 0);
        // A reference into the block: the assignments below change the record that is written, and
        // the same slot is copied to index 40 later on.
        OVRIN_IPDEVINFO &slot = block->devices[2];
        slot.enable = 1;
        std::strcpy(slot.ipv4Address, "127.0.250.9");
        std::strcpy(slot.userName, "admin");
        std::strcpy(slot.password, "x");
        slot.port = 8000;
        block->streams[2].slotLow = 3;
        block->streams[2].channel = 1;
        QVERIFY(OVRIN_SetDVRConfig(userId, OVRIN_SET_IPPARACFG, 0, block.get(), sizeof(*block)));
        auto again = std::make_unique<OVRIN_IPPARACFG>();
        QVERIFY(OVRIN_GetDVRConfig(userId, OVRIN_GET_IPPARACFG, 0, again.get(), sizeof(*again), nullptr));
        // Compares every byte, not just the slot that changed, so the recorder must give back the
        // untouched slots and reserved bytes exactly as they were sent.
        QCOMPARE(std::memcmp(block.get(), again.get(), sizeof(*block)), 0);
        // A slot the recorder does not have, a short record, a failing write.
        block->devices[40] = slot;
        QVERIFY(!OVRIN_SetDVRConfig(userId, OVRIN_SET_IPPARACFG, 0, block.get(), sizeof(*block)));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_PARAMETER));
        QVERIFY(!OVRIN_SetDVRConfig(userId, OVRIN_SET_IPPARACFG, 0, block.get(), 1000));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_PARAMETER));
        // The fault makes the write command 1063, here OVRIN_SET_IPPARACFG, fail in the device.
        // The write uses the second buffer because the first now holds the invalid slot 40 and
        // would be refused with the parameter error before this fault could show.
        setFaults("127.0.77.2", "{\"failWriteCommands\": [1063]}");
        QVERIFY(!OVRIN_SetDVRConfig(userId, OVRIN_SET_IPPARACFG, 0, again.get(), sizeof(*again)));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_OPERATION_FAILED));
        setFaults("127.0.77.2", "{\"failWriteCommands\": []}");
        QVERIFY(OVRIN_Logout(userId));
    }

    // Sends a device-API request through the XML call, first to a recorder that has the resource
    // and then to a device that doesn't. The same input and output structures serve all three
    // requests, so what one step changes in them has to be set back for the next.
    void firmwareCodeRequest()
    {
        const int userId = login("127.0.77.2");
        QVERIFY(userId >= 0);
        char line[256] = "GET /ORDAL/System/firmwareCodeV2\r\n";
        // The buffer is zero-filled and larger than the expected reply, so the bytes after the
        // text are zero and it can be read as a C string below.
        std::vector<char> reply(128 * 1024, '\0');
        OVRIN_XML_CONFIG_INPUT input;
        std::memset(&input, 0, sizeof(input));
        // Both structures carry their own size, set after the memset that clears them.
        input.size = sizeof(input);
        input.requestUrl = line;
        // The length counts the request line with its CR LF but without the terminating zero.
        input.requestUrlLength = static_cast<uint32_t>(std::strlen(line));
        input.receiveTimeout = 60;
        OVRIN_XML_CONFIG_OUTPUT output;
        std::memset(&output, 0, sizeof(output));
        output.size = sizeof(output);
        output.outBuffer = reply.data();
        output.outBufferSize = static_cast<uint32_t>(reply.size());
        QVERIFY(OVRIN_STDXMLConfig(userId, &input, &output));
        const QByteArray text(reply.data());
        QVERIFY(text.contains("<FirmwareCodeList"));
        QVERIFY(text.contains("<channel>33</channel>"));
        // The reported size is that of the text alone, without a terminating zero.
        QCOMPARE(output.returnedXmlSize, uint32_t(text.size()));
        // Too small an output buffer is an error, never an overrun.
        output.outBufferSize = 32;
        QVERIFY(!OVRIN_STDXMLConfig(userId, &input, &output));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_BUFFER_TOO_SMALL));
        QVERIFY(OVRIN_Logout(userId));

        // A device without the resource: "not supported".
        const int legacy = login("127.0.77.7");
        QVERIFY(legacy >= 0);
        // Without restoring the full size, the 32 bytes from the step above would still be
        // announced, and the call could fail for the buffer instead of the missing resource.
        output.outBufferSize = static_cast<uint32_t>(reply.size());
        QVERIFY(!OVRIN_STDXMLConfig(legacy, &input, &output));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NOT_SUPPORTED));
        OVRIN_LEGACY_IDENTITY identity;
        QVERIFY(OVRIN_GetDVRConfig(legacy, OVRIN_GET_LEGACY_IDENTITY, 0, &identity, sizeof(identity), nullptr));
        // Shifting by 20 bits leaves 0xa, which is 10 in decimal and is written with three digits
        // as "010".
        QCOMPARE(QByteArray(identity.identityText).left(3), QByteArray("010")); // platform word 0x00a1b2c3 >> 20
        QVERIFY(OVRIN_Logout(legacy));
    }

    void manyThreads()
    {
        // 64 threads log in and read at once; each sees its own last error and every login is released.
        std::atomic<int> failures{0};
        // The workers only count failures; the comparison is left to the main thread after the
        // join, because a QtTest check inside a lambda would merely return from that lambda.
        std::vector<std::thread> threads;
        for (int t = 0; t < 64; ++t) {
            // The thread number is captured by value because the loop goes on changing it. The
            // counter can be captured by reference, since all threads are joined before it goes
            // out of scope.
            threads.emplace_back([this, t, &failures] {
                const std::string address = "127.0.78." + std::to_string(t % 8 + 1);
                const uint16_t port = device(address.c_str())->sdkPort();
                for (int round = 0; round < 3; ++round) {
                    const int userId = OVRIN_Login_V30(address.c_str(), port, kUser, kPassword, nullptr);
                    if (userId < 0) {
                        // Without a user id nothing else in the round can run, so it counts as one
                        // failure and the next round starts.
                        ++failures;
                        continue;
                    }
                    OVRIN_DEVICECFG config;
                    // The serial number is built from the address, so a reply that reached the
                    // wrong thread's login on another device is caught here.
                    if (!OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, sizeof(config), nullptr)
                        || std::string(config.serialNumber) != "SER" + address)
                        ++failures;
                    // Half of the threads provoke an error of their own and check it is theirs.
                    const int expected = t % 2 ? OVRIN_ERROR_CHANNEL + 0 : OVRIN_ERROR_NOT_SUPPORTED;
                    if (t % 2)
                        OVRIN_PTZControl_Other(userId, 99, 3, 0);
                    else
                        OVRIN_GetDVRConfig(userId, 9999, 0, &config, sizeof(config), nullptr);
                    // The short sleep gives other threads time to raise their own errors before
                    // this one reads its last error.
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    if (OVRIN_GetLastError() != expected) {
                        qWarning("thread %d: error %d, expected %d", t, OVRIN_GetLastError(), expected);
                        ++failures;
                    }
                    if (!OVRIN_Logout(userId))
                        ++failures;
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(failures.load(), 0);
        // Checked after the join, when each thread has logged out of its sessions; one left over
        // means that a logout didn't reach its device.
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(sessions(("127.0.78." + std::to_string(i)).c_str()), 0);
    }

    // Covers commands and resources that are registered for the tests: 64001 reads a channel
    // record, 64002 writes it, and the paths under /ORDAL/Test answer device-API requests.
    void registeredExtensions()
    {
        const int userId = login("127.0.77.1");
        QVERIFY(userId >= 0);
        TestChannelRecord record{};
        QVERIFY(OVRIN_GetDVRConfig(userId, 64001, 1, &record, sizeof(record), nullptr));
        QCOMPARE(record.brightness, 51u);
        record.brightness = 77;
        QVERIFY(OVRIN_SetDVRConfig(userId, 64002, 1, &record, sizeof(record)));
        // Clearing the field first makes sure that the 77 checked below comes from the device and
        // not from the caller's own copy.
        record.brightness = 0;
        QVERIFY(OVRIN_GetDVRConfig(userId, 64001, 1, &record, sizeof(record), nullptr));
        QCOMPARE(record.brightness, 77u);
        record.brightness = 101; // refused by the command's own check
        QVERIFY(!OVRIN_SetDVRConfig(userId, 64002, 1, &record, sizeof(record)));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_PARAMETER));
        QVERIFY(!OVRIN_GetDVRConfig(userId, 64001, 7, &record, sizeof(record), nullptr)); // a camera has channel 1
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_CHANNEL));

        std::string reply;
        QVERIFY(ordal(userId, "GET /ORDAL/Test/Integrate\r\n", std::string(), reply));
        QVERIFY(reply.find("<enable>false</enable>") != std::string::npos);
        QVERIFY(ordal(userId, "PUT /ORDAL/Test/Integrate\r\n",
                      "<Integrate><CGI><enable>true</enable></CGI></Integrate>", reply));
        QVERIFY(reply.find("<statusCode>1</statusCode>") != std::string::npos);
        // This request has no CR LF at its end, unlike the first GET, and must be answered just
        // the same. It also shows that the PUT before it changed the stored setting.
        QVERIFY(ordal(userId, "GET /ORDAL/Test/Integrate", std::string(), reply));
        QVERIFY(reply.find("<enable>true</enable>") != std::string::npos);
        // The resource exists and takes a PUT, so a body that isn't XML is reported as a bad
        // parameter and not as an unsupported request.
        QVERIFY(!ordal(userId, "PUT /ORDAL/Test/Integrate\r\n", "not xml", reply));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_PARAMETER));
        // The path is written with a small "test" and still matches. The 3 is taken from the path
        // and comes back in the reply.
        QVERIFY(ordal(userId, "GET /ORDAL/test/channels/3/name\r\n", std::string(), reply));
        QCOMPARE(reply, std::string("<name>channel 3</name>"));
        QVERIFY(!ordal(userId, "GET /ORDAL/Nowhere\r\n", std::string(), reply));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NOT_SUPPORTED));
        // The fault names only the start of a path: "/ORDAL/Test" also refuses
        // "/ORDAL/Test/Integrate" beneath it.
        setFaults("127.0.77.1", "{\"refuseResources\": [\"/ORDAL/Test\"]}");
        QVERIFY(!ordal(userId, "GET /ORDAL/Test/Integrate\r\n", std::string(), reply));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NOT_SUPPORTED));
        setFaults("127.0.77.1", "{\"refuseResources\": []}");
        QVERIFY(OVRIN_Logout(userId));
    }

    // Runs the operations on one login and then compares the device's counters with what was sent.
    // The reboot comes last because it ends the session that the other calls need.
    void deviceOperations()
    {
        const int userId = login("127.0.78.2");
        QVERIFY(userId >= 0);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(QByteArray(5000, 'c'));
        // The SDK opens the file by its path, so the 5000 bytes must have left the write buffer of
        // this object first.
        file.flush();
        const QByteArray path = file.fileName().toLocal8Bit();
        const int upload = OVRIN_UploadFile(userId, OVRIN_UPLOAD_CONFIG_FILE, nullptr, 0, path.constData());
        QVERIFY(upload >= 0);
        uint32_t progress = 0;
        QCOMPARE(OVRIN_GetUploadState(upload, &progress), int(OVRIN_UPLOAD_DONE));
        QCOMPARE(progress, 100u);
        QVERIFY(OVRIN_UploadClose(upload));
        // The missing file is noticed when it is opened, so nothing is uploaded and the device
        // counts no upload for this call.
        QVERIFY(OVRIN_UploadFile(userId, OVRIN_UPLOAD_CONFIG_FILE, nullptr, 0, "/nonexistent/file.bin") < 0);
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_OPEN_FILE));
        // With this fault the upload still starts and returns a handle; the failure only appears
        // when its state is asked for. A caller therefore can't take a valid handle as success.
        setFaults("127.0.78.2", "{\"uploadState\": 3}");
        const int failed = OVRIN_UploadFile(userId, OVRIN_UPLOAD_APP_PACKAGE, nullptr, 0, path.constData());
        QCOMPARE(OVRIN_GetUploadState(failed, &progress), int(OVRIN_UPLOAD_FAILED));
        OVRIN_UploadClose(failed);
        setFaults("127.0.78.2", "{\"uploadState\": 0}");
        QVERIFY(OVRIN_SetConfigFile(userId, path.constData()));
        QVERIFY(OVRIN_PTZControl_Other(userId, 33, 3, 0));
        OVRIN_PREVIEWINFO preview{};
        preview.channel = 33;
        const int play = OVRIN_RealPlay_V40(userId, &preview, nullptr, nullptr);
        QVERIFY(play >= 0);
        QVERIFY(OVRIN_StopRealPlay(play));
        OVRIN_COMPLETE_RESTORE restore{};
        restore.size = sizeof(restore);
        restore.mode = 1;
        QVERIFY(OVRIN_RemoteControl(userId, OVRIN_REMOTE_COMPLETE_RESTORE, &restore, sizeof(restore)));
        // Command 1 is not one the remote control offers here, so it is refused, unlike the
        // complete restore above.
        QVERIFY(!OVRIN_RemoteControl(userId, 1, nullptr, 0));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NOT_SUPPORTED));
        uint32_t status = 0;
        char out[64];
        QVERIFY(!OVRIN_GetDeviceConfig(userId, 64999, 0, nullptr, 0, &status, out, sizeof(out)));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NOT_SUPPORTED));
        QVERIFY(OVRIN_RestoreConfig(userId));
        QVERIFY(OVRIN_RebootDVR(userId));
        {
            // The inner block releases the state's lock before the next request goes to the
            // device.
            devsim::DeviceState &state = device("127.0.78.2")->state();
            std::lock_guard<std::mutex> lock(state.mutex());
            QCOMPARE(state.reboots, 1);
            // Two restores: the complete restore through the remote control and the
            // OVRIN_RestoreConfig call.
            QCOMPARE(state.restores, 2);
            // Two imports: the first upload, which was of the config file type, and
            // OVRIN_SetConfigFile.
            QCOMPARE(state.configFileImports, 2);
            // Two uploads: the config file and the app package. The package counts although its
            // state was "failed", while OVRIN_SetConfigFile is counted as an import only.
            QCOMPARE(int(state.uploads.size()), 2);
        }
        // The reboot ended the device's sessions; the local login still closes cleanly.
        OVRIN_DEVICECFG config;
        // The user id is still known to the SDK, yet the device no longer has the session behind
        // it, so the read fails with the same error as an unknown id.
        QVERIFY(!OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, sizeof(config), nullptr));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NO_USER));
        QVERIFY(OVRIN_Logout(userId));
    }

    void faultyHandler()
    {
        const int userId = login("127.0.78.8");
        QVERIFY(userId >= 0);
        std::string reply;
        QVERIFY(!ordal(userId, "GET /ORDAL/Test/faulty", std::string(), reply));
        // Which error a faulty handler leads to is left open; the test only asks that the call
        // fails and leaves some error behind.
        QVERIFY(OVRIN_GetLastError() != 0);
        // The faulty request cost its own connection only; the login and the device go on.
        QVERIFY(ordal(userId, "GET /ORDAL/Test/channels/3/name", std::string(), reply));
        QCOMPARE(QByteArray(reply.c_str()), QByteArray("<name>channel 3</name>"));
        QVERIFY(OVRIN_Logout(userId));
    }

    // Gives the SDK three things to leak while it logs: a wrong password, the right one and a key
    // inside a request body. It then reads the log file back and looks for each of them.
    void sdkLogHoldsNoSecrets()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(OVRIN_SetLogToFile(3, folder.path().toLocal8Bit().constData(), 1));
        QVERIFY(login("127.0.78.3", "Wrong-Secret7") < 0);
        const int userId = login("127.0.78.3");
        QVERIFY(userId >= 0);
        std::string reply;
        QVERIFY(ordal(userId, "PUT /ORDAL/Test/Integrate\r\n",
                      "<Integrate><CGI><enable>true</enable><key>Body-Secret3</key></CGI></Integrate>", reply));
        QVERIFY(OVRIN_Logout(userId));
        // Logging is switched off before the file is read and before the temporary folder is
        // removed at the end of the test.
        QVERIFY(OVRIN_SetLogToFile(0, nullptr, 0));

        const QStringList files = QDir(folder.path()).entryList({"Ovrin_*.log"}, QDir::Files);
        QCOMPARE(files.size(), 1);
        QFile file(folder.filePath(files.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Proves that the logins were written to this file at all; an empty log would pass the
        // search for secrets below without showing anything.
        QVERIFY(text.contains("login 127.0.78.3"));
        // "<Integrate>" is no secret itself, but finding it would mean that request bodies are
        // copied into the log, whatever they contain.
        for (const char *secret : {kPassword, "Wrong-Secret7", "Body-Secret3", "<Integrate>"})
            QVERIFY2(!text.contains(secret), secret);
    }

    // A device that answers each request within the time-out but not both round trips of a login: the log says
    // the login timed out; a wrong password is named as such.
    void loginFailuresNamedInTheLog()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(OVRIN_SetLogToFile(3, folder.path().toLocal8Bit().constData(), 1));
        // Each answer takes 900 ms, which is within the limit of 1500 ms. A login needs two, for
        // the challenge and for the login itself, and so comes to about 1800 ms: the limit must
        // cover both together for this login to time out.
        setFaults("127.0.78.4", "{\"slowMs\": 900}");
        QVERIFY(login("127.0.78.4") < 0);
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_TIMEOUT));
        // The delay is removed so that the next login fails for its password and not for time.
        setFaults("127.0.78.4", "{\"slowMs\": 0}");
        QVERIFY(login("127.0.78.4", "Wrong-Secret8") < 0);
        QVERIFY(OVRIN_SetLogToFile(0, nullptr, 0));

        const QStringList files = QDir(folder.path()).entryList({"Ovrin_*.log"}, QDir::Files);
        QCOMPARE(files.size(), 1);
        QFile file(folder.filePath(files.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The message names both the limit and the error number, so a change to the configured
        // time-out or to the wording has to be made here as well.
        QVERIFY2(text.contains("timed out: no answer to the challenge and the login within 1500 ms (error 10)"),
                 text.constData());
        QVERIFY2(text.contains("refused: wrong user name or password (error 1)"), text.constData());
        // Undoes what the wrong password above may have counted towards a lock-out on this device.
        devsim::DeviceState &state = device("127.0.78.4")->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        state.unlock();
    }

    // The second column is text, not a bool, because capabilities() puts it straight into the XML
    // it expects.
    void capabilities_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("gb28181");
        QTest::newRow("with GB28181") << QByteArray("127.0.77.1") << QByteArray("true");
        QTest::newRow("without") << QByteArray("127.0.77.2") << QByteArray("false");
    }

    void capabilities()
    {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, gb28181);
        const int userId = login(address.constData());
        QVERIFY(userId >= 0);
        std::string reply;
        QVERIFY(ordal(userId, "GET /ORDAL/System/Network/capabilities\r\n", std::string(), reply));
        const QByteArray text = QByteArray::fromStdString(reply);
        QVERIFY(text.contains("<NetworkCap"));
        // The match includes the line break between the two tags, so the flag has to be the first
        // element inside GB28181Cap, on a line of its own and without indentation.
        QVERIFY2(text.contains("<GB28181Cap>\n<isSupportGB28181Service>" + gb28181 + "</isSupportGB28181Service>"),
                 text.constData());
        QVERIFY(OVRIN_Logout(userId));
    }
};

// The tests need an event loop but no windows, so the program runs without a display. The include
// after it brings in the moc output, which a class with Q_OBJECT defined in a .cpp file needs.
QTEST_GUILESS_MAIN(TestDeviceSdk)
#include "tst_device_sdk.moc"
