// Showing the module's state in the controls: marks, positions and texts,
// each number fitted to its box, the values a screen reader reads; and the
// windows' colours in the module's contrast.
// Uses: page, api (module_calls.js), applyColours (controls.js),
// windowElement (window.js), station (station.js), visibilityChanged
// (reach.js).

  function showControl(control) {
    if (!control || !control.element) return;
    const id = control.id;
    const element = control.element;
    const visible = api.visible(id) !== 0;
    element.classList.toggle('hidden', !visible);
    if (control.shown !== visible) visibilityChanged(control, visible);
    if (visible && control.fill && page.ready) control.fill();
    switch (control.row.kind) {
      case 'RadioButton':
      case 'CheckBox': {
        const checked = api.checked(id) !== 0;
        element.classList.toggle('checked', checked);
        element.setAttribute('aria-checked', checked ? 'true' : 'false');
        // A radio group is one stop of the Tab key, at its checked member.
        if (control.tabbed) element.tabIndex = api.tabStop(id) ? 0 : -1;
        break;
      }
      case 'ScrollBar': {
        const position = api.position(id);
        element.setAttribute('aria-valuenow', position);
        showValueText(control);
        control.thumb.style.left = control.thumbLeft(position) + 'px';
        break;
      }
      case 'UpDown':
        element.setAttribute('aria-valuenow', api.position(id));
        showValueText(control);
        break;
      case 'EditBox': {
        const text = api.text(id);
        if (element.value !== text) {
          element.value = text;
          fitNumberLater(element);
        }
        // A box's text changes the value of the bar that sets it.
        for (const bar of control.bars || []) showValueText(bar);
        break;
      }
      default:
        break;
    }
  }

  // The value with its unit, as a screen reader reads it; the station's
  // bars have none of their own.
  function showValueText(control) {
    if (station.firstId !== null && control.id >= station.firstId) return;
    const text = api.accessibleValue(control.id);
    if (text) control.element.setAttribute('aria-valuetext', text);
    else control.element.removeAttribute('aria-valuetext');
    // The tube current's slider shows its current in mA as its hint.
    if (control.row.valueHint) control.element.title = text;
  }

  // A number wider than its box (the readout's "15,15" in 8 points) keeps
  // one pixel of padding on each side instead of the usual three and, if it
  // still does not fit, draws its letters closer together: every digit
  // stays in sight, as on the desktop.
  let measureContext = null;
  // A box's font, usual padding and inner width, measured the first time
  // it is shown: they never change, and reading them forces the browser to
  // lay the page out, which cost every step of a dragged thumb a few
  // milliseconds on a slow machine.
  const numberBoxes = new WeakMap();

  function numberBoxOf(element) {
    let box = numberBoxes.get(element);
    if (box) return box;
    setNumberStyle(element, '', '');
    const room = element.clientWidth;
    // A box not shown (the station's before it opens) has no room to
    // measure; its number is fitted when it changes while shown.
    if (room === 0) return null;
    const style = getComputedStyle(element);
    box = {
      font: style.fontWeight + ' ' + style.fontSize + ' ' + style.fontFamily,
      padding: parseFloat(style.paddingLeft) + parseFloat(style.paddingRight),
      room,
    };
    numberBoxes.set(element, box);
    return box;
  }

  // Writes the padding and letter spacing only where they change, so that
  // a number that fits as before costs the browser no new style.
  function setNumberStyle(element, padding, spacing) {
    if (element.style.paddingLeft !== padding) element.style.paddingLeft = element.style.paddingRight = padding;
    if (element.style.letterSpacing !== spacing) element.style.letterSpacing = spacing;
  }

  function fitNumberText(element, box) {
    measureContext = measureContext || document.createElement('canvas').getContext('2d');
    measureContext.font = box.font;
    const textWidth = element.value ? measureContext.measureText(element.value).width : 0;
    if (textWidth + box.padding <= box.room) {
      setNumberStyle(element, '', '');
      return;
    }
    const excess = textWidth + 2 - box.room;
    const spacing = excess > 0 && element.value.length > 1
      ? -Math.ceil(excess * 10 / (element.value.length - 1)) / 10 + 'px' : '';
    setNumberStyle(element, '1px', spacing);
  }

  // The boxes whose numbers changed are fitted together once the change
  // has been shown everywhere (a microtask later): measuring a box not
  // measured before lays out the page, so all boxes are measured first,
  // in one layout, and only then restyled.
  const unfittedBoxes = new Set();
  function fitNumberLater(element) {
    if (unfittedBoxes.size === 0) queueMicrotask(fitChangedNumbers);
    unfittedBoxes.add(element);
  }
  function fitChangedNumbers() {
    const measured = [...unfittedBoxes].map((element) => [element, numberBoxOf(element)]);
    unfittedBoxes.clear();
    for (const [element, box] of measured) if (box) fitNumberText(element, box);
  }

  // The windows in the module's contrast (settings/contrast.h): the layouts'
  // colours and the menu's check marks as the module gives them for it; the
  // diagram stays as it is.
  function showContrast() {
    const contrast = api.contrast();
    if (contrast === page.contrast) return;
    page.contrast = contrast;
    page.menu = JSON.parse(api.contextMenuJson());
    const recolour = (layout, firstId) => layout.controls.forEach((row, index) => {
      const control = page.controls[firstId + index];
      control.row.colour = row.colour;
      control.row.font.colour = row.font.colour;
      if (control.element) applyColours(control.element, control.row);
    });
    const layout = JSON.parse(api.layoutJson());
    page.layout.colour = layout.colour;
    document.documentElement.style.background = layout.colour;
    windowElement.style.background = layout.colour;
    recolour(layout, 0);
    if (station.layout) {
      const stationLayout = JSON.parse(api.stationLayoutJson());
      station.layout.colour = stationLayout.colour;
      station.layout.highlight = stationLayout.highlight;
      station.element.style.background = stationLayout.colour;
      recolour(stationLayout, station.firstId);
    }
  }
