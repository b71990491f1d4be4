#pragma once

class QWidget;

namespace CorvexPlugin {

// Applies the plug-in's style sheet to a side panel; without the resource the panel keeps its own look.
void applyPluginStyle(QWidget *widget);

} // namespace CorvexPlugin
