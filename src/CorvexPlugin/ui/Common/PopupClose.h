#pragma once

namespace CorvexPlugin {

class SimpleWidget;

// A pop-up form closes when its window loses activation and unchecks the button that opened it.
void closePopup(SimpleWidget *form);

} // namespace CorvexPlugin
