// The page's view of Velmora's window: builds one element per control from
// the layout that the module hands out, passes every input of the user to
// the module, and shows what the module reports as changed. What a click
// or a scroll step does, and which controls it touches, is the module's
// business alone.
//
// The view's script is the files that web/page/bundle.py lists, one job
// each, joined in that order into one function in strict mode: they share
// its scope, and each file's lines are indented as that function's body.
// At once the files only declare their constants and state (address.js
// also listens for the releases of keys and pointers); start.js, the last,
// starts the page.
//
// This file: the page object open to the tests (velmoraPage), the
// module's calls into the page (view), each handed to the file of its job,
// and the module's functions as the page calls them (api, bound by
// bindModule once the module is there).
// Uses: showControl (control_state.js), presentDiagram, copyDiagram
// (diagram.js), closeWindow (window.js), addressChanged (address.js),
// station, showStationControl, showStation, stationWakeAt (station.js),
// presentChart, presentEvaluationChart, copyText (charts.js),
// storeSession, saveRecord, askForRecords (files.js), askForImport
// (import_panel.js), askForReport, forgetReportHead (print_view.js).

  // Open to the browser tests and the benchmark: the module, the controls
  // and the moments worth measuring.
  const page = {
    module: null,
    layout: null,
    controls: [],          // by control number: {row, element, ...}
    byName: new Map(),
    startedAt: performance.now(),
    firstDiagramAt: null,
    presentations: 0,
    lastPresentedAt: null,
    contrast: 0,           // as the window shows it: 0 normal, 1 high
    pixelRatio: 1,         // what the module draws the diagram and charts for (density.js)
    fit: false,            // the window scaled to fill the browser's (size=fit, window.js)
    ready: false,
  };
  window.velmoraPage = page;

  let api = null;

  // --- The module's calls into the page ---

  const view = {
    controlChanged(id) {
      if (station.firstId !== null && id >= station.firstId) {
        showStationControl(page.controls[id]);
        // The station's scan is part of the address while it is open.
        addressChanged();
      } else {
        showControl(page.controls[id]);
      }
    },
    presentDiagram() { presentDiagram(); },
    copyDiagram() { copyDiagram(); },
    closeWindow() { closeWindow(); },
    // The measuring station (see its section below).
    presentChart() { presentChart(); },
    presentEvaluationChart() { presentEvaluationChart(); },
    copyText(text) { copyText(text); },
    showStation(shown) { showStation(shown); },
    stationWakeAt(ms) { stationWakeAt(ms); },
    storeSession(json) { storeSession(json); },
    saveRecord(name, bytes) { saveRecord(name, bytes); },
    askForRecords() { askForRecords(); },
    askForImport() { askForImport(); },
    // The lab report (print_view.js).
    askForReport(kind) { askForReport(kind); },
    forgetReportHead() { forgetReportHead(); },
  };

  function bindModule(module) {
    const fn = (name, result, args) => module.cwrap(name, result, args);
    return {
      chooseLanguage: fn('velmora_choose_language', 'string', ['string', 'string']),
      languageChanged: fn('velmora_language_changed', 'number', []),
      layoutJson: fn('velmora_layout_json', 'string', []),
      pageTextJson: fn('velmora_page_text_json', 'string', ['number']),
      contrast: fn('velmora_contrast', 'number', []),
      setContrast: fn('velmora_set_contrast', null, ['number']),
      fit: fn('velmora_fit', 'number', []),
      setFit: fn('velmora_set_fit', null, ['number']),
      arrangementFor: fn('velmora_arrangement_for', 'number', ['number', 'number']),
      chooseArrangement: fn('velmora_choose_arrangement', null, ['number']),
      arrangementJson: fn('velmora_arrangement_json', 'string', []),
      start: fn('velmora_start', null, []),
      windowActivated: fn('velmora_window_activated', null, []),
      click: fn('velmora_click', null, ['number']),
      setChecked: fn('velmora_set_checked', null, ['number', 'number']),
      scroll: fn('velmora_scroll', null, ['number', 'number']),
      setPosition: fn('velmora_set_position', null, ['number', 'number']),
      pressArrow: fn('velmora_press_arrow', null, ['number', 'number']),
      setText: fn('velmora_set_text', null, ['number', 'string']),
      typeValue: fn('velmora_type_value', 'string', ['number', 'string']),
      paintBoxMouseMove: fn('velmora_paint_box_mouse_move', null, ['number', 'number']),
      diagramKey: fn('velmora_diagram_key', null, ['string']),
      accessibleValue: fn('velmora_accessible_value', 'string', ['number']),
      diagramDescription: fn('velmora_diagram_description', 'string', []),
      readoutAnnouncement: fn('velmora_readout_announcement', 'string', []),
      formMouseMove: fn('velmora_form_mouse_move', null, []),
      checked: fn('velmora_checked', 'number', ['number']),
      visible: fn('velmora_visible', 'number', ['number']),
      position: fn('velmora_position', 'number', ['number']),
      text: fn('velmora_text', 'string', ['number']),
      // What the keyboard reaches.
      coveredJson: fn('velmora_covered_json', 'string', []),
      tabStop: fn('velmora_tab_stop', 'number', ['number']),
      radioNeighbour: fn('velmora_radio_neighbour', 'number', ['number', 'number']),
      escapeCloser: fn('velmora_escape_closer', 'number', ['number']),
      addressReach: fn('velmora_address_reach', 'number', ['string']),
      diagram: fn('velmora_diagram', 'number', []),
      diagramRgba: fn('velmora_diagram_rgba', 'number', []),
      diagramChangedCount: fn('velmora_diagram_changed_count', 'number', []),
      diagramChanged: fn('velmora_diagram_changed', 'number', []),
      setPixelRatio: fn('velmora_set_pixel_ratio', null, ['number']),
      largeDiagramRgba: fn('velmora_large_diagram_rgba', 'number', []),
      largeDiagramWidth: fn('velmora_large_diagram_width', 'number', []),
      largeDiagramHeight: fn('velmora_large_diagram_height', 'number', []),
      diagramDeviceWidth: fn('velmora_diagram_device_width', 'number', []),
      diagramDeviceHeight: fn('velmora_diagram_device_height', 'number', []),
      background: fn('velmora_background', 'number', ['number']),
      textBuffer: fn('velmora_text_buffer', 'number', ['number']),
      textBufferRoom: fn('velmora_text_buffer_room', 'number', []),
      applyStateText: fn('velmora_apply_state_text', 'string', []),
      stateText: fn('velmora_state_text', 'string', []),
      contextMenuJson: fn('velmora_context_menu_json', 'string', []),
      savedFileName: fn('velmora_saved_file_name', 'string', ['number']),
      numbersCsv: fn('velmora_numbers_csv', 'number', []),
      fileSize: fn('velmora_file_size', 'number', []),
      // The measuring station.
      stationLayoutJson: fn('velmora_station_layout_json', 'string', []),
      stationCreate: fn('velmora_station_create', null, []),
      stationStoredFile: fn('velmora_station_stored_file', null, ['string']),
      stationOpen: fn('velmora_station_open', null, []),
      stationClose: fn('velmora_station_close', null, []),
      stationIsOpen: fn('velmora_station_is_open', 'number', []),
      stationRunning: fn('velmora_station_running', 'number', []),
      stationLeave: fn('velmora_station_leave', null, []),
      stationTick: fn('velmora_station_tick', null, []),
      selectLine: fn('velmora_select_line', null, ['number', 'number']),
      toggleLine: fn('velmora_toggle_line', null, ['number', 'number']),
      listJson: fn('velmora_list_json', 'string', ['number']),
      chartRgba: fn('velmora_chart_rgba', 'number', []),
      chartWidth: fn('velmora_chart_width', 'number', []),
      chartHeight: fn('velmora_chart_height', 'number', []),
      chartDeviceWidth: fn('velmora_chart_device_width', 'number', []),
      chartDeviceHeight: fn('velmora_chart_device_height', 'number', []),
      chartFileName: fn('velmora_chart_file_name', 'string', []),
      evaluationChartRgba: fn('velmora_evaluation_chart_rgba', 'number', []),
      evaluationChartFileName: fn('velmora_evaluation_chart_file_name', 'string', []),
      chartPointer: fn('velmora_chart_pointer', null, ['number', 'number', 'number', 'number']),
      swatchRgba: fn('velmora_swatch_rgba', 'number', ['number']),
      swatchSize: fn('velmora_swatch_size', 'number', []),
      recordBuffer: fn('velmora_record_buffer', 'number', ['number']),
      recordBufferRoom: fn('velmora_record_buffer_room', 'number', []),
      stationOpenRecord: fn('velmora_station_open_record', null, ['string']),
      stationRecordSaved: fn('velmora_station_record_saved', null, ['string']),
      stateScanPending: fn('velmora_state_scan_pending', 'number', []),
      stationShowStateScan: fn('velmora_station_show_state_scan', null, []),
      // A measurement file of another program (import_panel.js).
      importMostBytes: fn('velmora_import_most_bytes', 'number', []),
      importAddFile: fn('velmora_import_add_file', null, ['string']),
      importOpen: fn('velmora_import_open', 'string', []),
      importNotRead: fn('velmora_import_not_read', null, ['string']),
      importJson: fn('velmora_import_json', 'string', []),
      importSetCell: fn('velmora_import_set_cell', 'string', ['number', 'number', 'string']),
      importChooseSeries: fn('velmora_import_choose_series', 'string', ['number']),
      importChooseAnode: fn('velmora_import_choose_anode', 'string', ['number']),
      importChooseCrystal: fn('velmora_import_choose_crystal', 'string', ['number']),
      importChooseX: fn('velmora_import_choose_x', 'string', ['number']),
      importJoinSeries: fn('velmora_import_join_series', 'string', ['number']),
      importChooseAbsorber: fn('velmora_import_choose_absorber', 'string', ['number', 'number']),
      importPreviewRgba: fn('velmora_import_preview_rgba', 'number', []),
      importTake: fn('velmora_import_take', 'number', []),
      importCancel: fn('velmora_import_cancel', null, []),
      // The papers (print_view.js).
      paperTextsJson: fn('velmora_paper_texts_json', 'string', []),
      paperPictureRgba: fn('velmora_paper_picture_rgba', 'number', ['number']),
      paperPictureWidth: fn('velmora_paper_picture_width', 'number', ['number']),
      paperPictureHeight: fn('velmora_paper_picture_height', 'number', ['number']),
      stationPrintReport: fn('velmora_station_print_report', null, ['number']),
      reportHeadText: fn('velmora_report_head_text', 'string', ['string', 'string', 'string']),
      reportHeadOfText: fn('velmora_report_head_of_text', 'string', ['string']),
      reportPaperJson: fn('velmora_report_paper_json', 'string', ['number', 'string', 'string', 'string']),
      // The teacher's worksheet (worksheet.js).
      worksheetTextsJson: fn('velmora_worksheet_texts_json', 'string', []),
      worksheetStorageKey: fn('velmora_worksheet_storage_key', 'string', []),
      worksheetMostTitle: fn('velmora_worksheet_most_title', 'number', []),
      worksheetMostTask: fn('velmora_worksheet_most_task', 'number', []),
      worksheetMostAddress: fn('velmora_worksheet_most_address', 'number', []),
      worksheetRead: fn('velmora_worksheet_read', 'string', []),
      worksheetText: fn('velmora_worksheet_text', 'string', []),
      worksheetCount: fn('velmora_worksheet_count', 'number', []),
      worksheetEntriesJson: fn('velmora_worksheet_entries_json', 'string', []),
      worksheetAdd: fn('velmora_worksheet_add', 'string', ['string', 'string']),
      worksheetRemove: fn('velmora_worksheet_remove', null, ['number']),
      worksheetClear: fn('velmora_worksheet_clear', null, []),
      worksheetAsksAddress: fn('velmora_worksheet_asks_address', 'number', ['string']),
      worksheetAddress: fn('velmora_worksheet_address', 'string', []),
      worksheetSetAddress: fn('velmora_worksheet_set_address', 'string', ['string']),
      worksheetPaperJson: fn('velmora_worksheet_paper_json', 'string', ['string']),
    };
  }
