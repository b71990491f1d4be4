# What lupdate reads for each translation file of the plug-in (cmake --build build --target update_translations).
# Paths are relative to src/CorvexPlugin. A source with texts belongs to one file here; a new panel folder is added
# to the file its texts go to.
corvex_translation_sources(CorvexPlugin controller/BatchControl)
corvex_translation_sources(CorvexPlugin_config
    ui/Common ui/SimpleWidget
    ui/BaseWidget/APPissued ui/BaseWidget/BinFileConfigDialog ui/BaseWidget/CGIDialog ui/BaseWidget/GB28181ConfigDialog
    ui/BaseWidget/IpConfigDialog ui/BaseWidget/OnvifSettingDialog ui/BaseWidget/OrdalDialog ui/BaseWidget/OsdConfigDialog
    ui/BaseWidget/ParloConfigDialog ui/BaseWidget/SetVideoParaByExcelDialog ui/BaseWidget/SettingsTemplate
    ui/BaseWidget/TrafiicPlateListCfgDialog
    Public/Csv/SettingsTemplateFile.cpp Public/Csv/TemplateCells.cpp Public/Csv/TemplateCells.h
    EXCLUDE ui/SimpleWidget/ExportCsvWidget ui/Common/DeviceList ui/Common/ErrorList ui/Common/Buttons)
corvex_translation_sources(CorvexPlugin_devicelist
    ui/MainWidget ui/Common/DeviceList ui/Common/ErrorList
    EXCLUDE ui/MainWidget/CorvexWidget/ToolBar ui/MainWidget/SheduleStateBar ui/MainWidget/Splitter)
corvex_translation_sources(CorvexPlugin_dialogs
    ui/BaseWidget/BaseWidget.cpp ui/BaseWidget/BaseWidget.h ui/BaseWidget/BaseWidget.ui
    ui/BaseWidget/AcsParaCorvex ui/BaseWidget/AddDeviceDialog ui/BaseWidget/AddIpcDialog
    ui/BaseWidget/DeviceClassFilterDialog ui/BaseWidget/DeviceTypeFilterDialog ui/BaseWidget/PreviewDialog
    ui/BaseWidget/ShowChannelDevDialog ui/Tips Public/Csv/CSVController.cpp Public/Csv/CSVController.h
    ui/Common/SettingsTemplate/TemplateFileWriter.cpp ui/Common/SettingsTemplate/TemplateFileWriter.h
    translations/PageContextTexts.h)
corvex_translation_sources(CorvexPlugin_discovery controller/QuarnModify)
corvex_translation_sources(CorvexPlugin_discoverypanels
    Common ui/BaseWidget/ActiveDialog ui/BaseWidget/ModifyNetParamDialog)
corvex_translation_sources(CorvexPlugin_fastconfigwizard ui/BaseWidget/FastConfigSettingDialog)
corvex_translation_sources(CorvexPlugin_reset ui/BaseWidget/ResetPasswordDialog ui/BaseWidget/RestorePasswordDialog)
# The frame widget's two texts are translated with the state-check pages as well as with the forms.
corvex_translation_sources(CorvexPlugin_statecheck
    ui/CorvexFunctions ui/Common/SimpleWidget.cpp ui/Common/SimpleWidget.ui
    ui/Common/Buttons/BaseConfigButon.cpp Public/DeviceStateManage)
corvex_translation_sources(CorvexPlugin_templatecopy ui/BaseWidget/CorvexDialog)
corvex_translation_sources(CorvexPlugin_toolbar
    ui/MainWidget/CorvexWidget/ToolBar ui/MainWidget/SheduleStateBar ui/MainWidget/Splitter ui/SimpleWidget/ExportCsvWidget)
corvex_translation_sources(CorvexPlugin_upgrade
    ui/BaseWidget/FixUpdateDialog ui/BaseWidget/UpdateTimeDialog ui/BaseWidget/UpgradeDialog ui/BaseWidget/UpgradeReportDialog)
