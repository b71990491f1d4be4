// Precompiled once for every test program (each reuses it): the QtTest core, which pulls in all of QtCore, and the
// widget headers the window and dialog tests include most.
// Every test program, with or without widgets or network, reuses it, so it must not hold a header that tests a
// module macro (QT_GUI_LIB, QT_WIDGETS_LIB, QT_NETWORK_LIB): qtest.h, QtTest's module header, the mouse, keyboard
// and event-list helpers stay out and are read by each test itself. Only Qt goes here, never a header of this tree.
#pragma once

#include <QtCore/QtCore>
#include <QtTest/qsignalspy.h>
#include <QtTest/qtestcase.h>
#include <QtTest/qtesteventloop.h>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QWidget>
