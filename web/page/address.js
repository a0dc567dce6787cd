// The state in the address: a state text from the URL's fragment applied
// as the user would set the controls, and the fragment brought up to date
// once the controls have settled.
// Uses: page, api (module_calls.js), showContrast (control_state.js),
// showMessage, showFit (window.js), showStateScan (station.js),
// showChosenArrangement (compact.js).

  // A state not understood: long enough to read the line.
  const kProblemMessageMs = 15000;

  // A state text from the address, applied as the user would set the
  // controls; one line in the message line for one not understood,
  // the controls then staying as they were (at start: the start state).
  function applyAddress() {
    const text = location.hash.replace(/^#/, '');
    if (text === api.stateText()) return;
    const bytes = new TextEncoder().encode(text);
    const buffer = api.textBuffer(bytes.length);
    const room = api.textBufferRoom();
    page.module.HEAPU8.set(bytes.subarray(0, room), buffer);
    page.module.HEAPU8[buffer + room] = 0;
    const problem = api.applyStateText();
    // Another language: the page builds itself anew in it.
    if (!problem && page.ready && api.languageChanged()) {
      location.reload();
      return;
    }
    showContrast();
    showFit();
    showChosenArrangement();
    page.lastStateProblem = problem;
    if (problem) showMessage(problem, kProblemMessageMs);
    showStateScan();
  }

  // The address follows the controls once they have settled: when the
  // pointer or key is released, or a while after the last change while it
  // is still held (a dragged thumb). history.replaceState adds no entry to
  // the history; browsers limit how often it may be called (and Safari
  // throws beyond that), so it runs only then, and a refusal is no fault.
  let addressDirty = false;
  let addressTimer = null;
  function addressChanged() {
    if (!page.ready) return;
    addressDirty = true;
    clearTimeout(addressTimer);
    addressTimer = setTimeout(writeAddress, page.menu.addressSettleMs);
  }
  function writeAddress() {
    clearTimeout(addressTimer);
    if (!addressDirty) return;
    addressDirty = false;
    const text = api.stateText();
    if (location.hash.replace(/^#/, '') === text) return;
    const url = location.href.split('#')[0] + (text ? '#' + text : '');
    try {
      history.replaceState(history.state, '', url);
      page.addressWrites = (page.addressWrites || 0) + 1;
    } catch (error) {
      page.addressRefused = (page.addressRefused || 0) + 1;
    }
  }
  for (const release of ['pointerup', 'pointercancel', 'keyup']) {
    window.addEventListener(release, () => { if (addressDirty) setTimeout(writeAddress, 0); });
  }

  // The link to what shows: the address, brought up to date first.
  function stateLink() {
    addressDirty = true;
    writeAddress();
    return location.href;
  }
