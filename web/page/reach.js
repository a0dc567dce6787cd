// What the keyboard reaches: the controls under a panel laid over them
// (the filter's covers, the info and data overlays, the evaluation over
// the station) are inert while covered, out of the Tab key's way and the
// accessibility tree, as the module lists them (velmora_covered_json); the
// focus goes into a panel that opens (its first stop of the Tab key, or
// its close button) and back to the control that opened it as it closes;
// Escape presses the close button of the innermost panel of the window
// that has the focus (velmora_escape_closer). Which panels close, and by
// which button, is the layout's (closingPanels).
// Uses: page, api (module_calls.js), windowElement, frame (window.js),
// station, fitWrappedLabelsLater (station.js), importPanelHolds
// (import_panel.js).

  // The closing panels whose visibility changed since the covers were last
  // brought up to date, with the element that had the focus as each
  // opened.
  const panelsChanged = new Map();
  let reachPending = false;

  // A control was shown or hidden: the covers change with it, once the
  // whole change has been shown (a microtask later).
  function visibilityChanged(control, visible) {
    const first = control.shown === undefined;
    control.shown = visible;
    if (!first && isClosingPanel(control.row.name)) {
      panelsChanged.set(control, { visible, opener: visible ? document.activeElement : null });
    }
    if (!reachPending) {
      reachPending = true;
      queueMicrotask(refreshReach);
    }
  }

  function isClosingPanel(name) {
    const layouts = [page.layout, station.layout].filter((layout) => layout);
    return layouts.some((layout) => layout.closingPanels.some((closing) => closing.panel === name));
  }

  function refreshReach() {
    reachPending = false;
    const covered = new Set(JSON.parse(api.coveredJson()));
    for (const control of page.controls) {
      if (!control || !control.element) continue;
      const inert = covered.has(control.id) || importPanelHolds(control);
      if (control.element.inert !== inert) control.element.inert = inert;
    }
    for (const [control, change] of panelsChanged) {
      if (change.visible) {
        control.opener = change.opener;
        focusInto(control.element);
      } else {
        returnFocus(control.element, control.opener);
        control.opener = null;
      }
    }
    panelsChanged.clear();
    if (station.element) fitWrappedLabelsLater();
  }

  // Whether the element can take the focus now: shown, and nothing over it.
  function canFocus(element) {
    return !!element && element.isConnected && element.getClientRects().length > 0 && !element.closest('[inert]') &&
      element.tabIndex >= 0;
  }

  // The first control of the keyboard's order inside the element that the
  // Tab key stops at (the document's order is the keyboard's), or null.
  function firstTabStop(container) {
    for (const element of container.querySelectorAll('[tabindex="0"]')) {
      const control = page.byName.get(element.id);
      if (control && control.tabbed && canFocus(element)) return element;
    }
    return null;
  }

  function focusInto(container) {
    const first = firstTabStop(container);
    if (first) first.focus({ preventScroll: true });
  }

  // A panel closed: the focus, which was inside it or is lost with it,
  // goes back to the control that opened it where that can take it, else
  // to the window's first control.
  function returnFocus(container, opener, window = windowElement) {
    const at = document.activeElement;
    const lost = !at || at === document.body || container.contains(at) || !canFocus(at);
    if (!lost) return;
    if (canFocus(opener)) opener.focus({ preventScroll: true });
    else focusInto(window);
  }

  // Escape closes the innermost panel of the window that has the focus, by
  // its close button; the menu, the QR code and a question to the user
  // close themselves first.
  function attachEscape() {
    document.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape' || event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey) return;
      if (frame.inert) return;  // a question or the QR code over the page answers it
      const inStation = station.element && station.element.contains(document.activeElement);
      const closer = api.escapeCloser(inStation ? 1 : 0);
      if (closer < 0) return;
      event.preventDefault();
      api.click(closer);
    });
  }
