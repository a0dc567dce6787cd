// The papers on the page: a paper the core describes (paper/document.h, as
// the module's velmora_report_paper_json and velmora_worksheet_paper_json
// hand it over, paper/document_json.h) shown as a print view over the whole
// page, a sheet of A4's width, with its own print style sheet (page.css,
// @media print): printed, only the view's sheet goes on paper, so that the
// browser's "Drucken" and "Als PDF speichern" give the same content in the
// same order, with a continued table's header repeated on each new page
// (thead) and no block cut at a page's edge. The pictures are the core's
// pixels (charts at 288 dpi, the diagram at 2x), set at their width in mm;
// the QR codes are drawn as vector squares with the encoder
// qrcode-generator, which the page bundles. "Drucken …" and "Schließen" in
// the view's bar, and the sheet, which the keys scroll; Escape closes it
// too, and the focus goes back to the control that opened it (as
// form/closing.h asks of every panel).
// Also: the scale of the window itself on paper, where the page is printed
// as it stands (setPrintZoom).
// Also the dialogs before a paper (paperDialog), and the lab report's
// (askForReport).
// Uses: page, api (module_calls.js), frame (window.js), station
// (station.js), whenParsed (start.js), canFocus (reach.js).

  const paper = {
    element: null,         // the print view while it shows
    opener: null,          // the control the focus goes back to
    dialog: null,          // a dialog before a paper while it stands
    onKey: null,           // Escape while the print view shows
    texts: null,
  };
  page.paper = paper;

  // CSS pixels to the millimetre (1 px = 1/96 inch).
  const kPxPerMm = 96 / 25.4;
  // The plain page on A4 portrait with 12 mm margins (page.css @page): the
  // window and the station below it, each as wide as the printable width
  // allows (the wider of the two fills it).
  const kPlainPrintWidthMm = 210 - 2 * 12;
  // Modules of white round a QR code, as the standard asks.
  const kQrQuietModules = 4;

  // The texts of the print view and its dialogs, in the page's language.
  function paperTexts() {
    if (!paper.texts) paper.texts = JSON.parse(api.paperTextsJson());
    return paper.texts;
  }

  // The scale of the window and the station on paper (CSS zoom, set in
  // page.css's @media print from this property): the browser prints the
  // page in its own layout, where neither may be cut at the paper's edge.
  function setPrintZoom() {
    const widths = [page.layout.width];
    if (station.layout) widths.push(station.layout.width);
    const zoom = (kPlainPrintWidthMm * kPxPerMm) / Math.max(...widths);
    document.documentElement.style.setProperty('--velmora-print-zoom', String(Math.min(1, zoom)));
  }

  // --- The sheet's blocks, from the document's JSON ---

  function paperElement(tag, className, text) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (text !== undefined) e.textContent = text;
    return e;
  }

  const kRunTags = { plain: 'span', bold: 'b', sub: 'sub', sup: 'sup' };

  function paragraphElement(block) {
    const p = paperElement('p', block.small ? 'small' : '');
    for (const run of block.runs) p.appendChild(paperElement(kRunTags[run.style] || 'span', '', run.text));
    return p;
  }

  function tableElement(block) {
    const table = paperElement('table');
    const align = (column) => block.align[column] || 'left';
    const cellsOf = (cells, tag) => {
      const tr = paperElement('tr');
      cells.forEach((text, column) => {
        const cell = paperElement(tag, 'align-' + align(column), text);
        if (tag === 'th') cell.scope = 'col';
        tr.appendChild(cell);
      });
      return tr;
    };
    if (block.header.length > 0) {
      const head = paperElement('thead');
      for (const cells of block.header) head.appendChild(cellsOf(cells, 'th'));
      table.appendChild(head);
    }
    const body = paperElement('tbody');
    for (const cells of block.rows) body.appendChild(cellsOf(cells, 'td'));
    table.appendChild(body);
    // On a narrow screen a wide table scrolls sideways in its box; on paper
    // its cells break instead, so that nothing is cut at the page's edge.
    const box = paperElement('div', 'table-box');
    box.appendChild(table);
    return box;
  }

  // A picture's pixels from the module, as a PNG data URL (an image that
  // prints at its full resolution, where a canvas may be printed at the
  // screen's), set widthMm wide.
  function pictureElement(block) {
    const figure = paperElement('figure');
    const width = api.paperPictureWidth(block.key);
    const height = api.paperPictureHeight(block.key);
    const address = api.paperPictureRgba(block.key);
    if (!address || width <= 0 || height <= 0) return figure;
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const bytes = new Uint8ClampedArray(page.module.HEAPU8.buffer, address, width * height * 4);
    canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(bytes), width, height), 0, 0);
    const image = paperElement('img');
    image.src = canvas.toDataURL('image/png');
    image.alt = block.alt;
    image.style.width = block.widthMm + 'mm';
    figure.appendChild(image);
    return figure;
  }

  // The link as a QR code of black squares, sizeMm square with its quiet
  // zone: vector, so that it prints sharp at any resolution.
  function qrCodeFigure(block) {
    qrcode.stringToBytes = qrcode.stringToBytesFuncs['UTF-8'];
    const code = qrcode(0, 'M');
    code.addData(block.text, 'Byte');
    code.make();
    const count = code.getModuleCount();
    const side = count + 2 * kQrQuietModules;
    let path = '';
    for (let row = 0; row < count; row += 1) {
      for (let col = 0; col < count; col += 1) {
        if (code.isDark(row, col)) path += `M${col + kQrQuietModules} ${row + kQrQuietModules}h1v1h-1z`;
      }
    }
    const ns = 'http://www.w3.org/2000/svg';
    const svg = document.createElementNS(ns, 'svg');
    svg.setAttribute('viewBox', `0 0 ${side} ${side}`);
    svg.setAttribute('class', 'qr');
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', block.text);
    svg.setAttribute('shape-rendering', 'crispEdges');
    svg.style.width = svg.style.height = block.sizeMm + 'mm';
    const background = document.createElementNS(ns, 'rect');
    background.setAttribute('width', side);
    background.setAttribute('height', side);
    background.setAttribute('fill', '#ffffff');
    const squares = document.createElementNS(ns, 'path');
    squares.setAttribute('d', path);
    squares.setAttribute('fill', '#000000');
    svg.append(background, squares);
    const figure = paperElement('figure', 'qr-code');
    figure.appendChild(svg);
    return figure;
  }

  function answerElement(block) {
    const space = paperElement('div', 'answer');
    for (let line = 0; line < block.lines; line += 1) space.appendChild(paperElement('div', 'line'));
    return space;
  }

  function blockElement(block) {
    switch (block.type) {
      case 'heading': return paperElement('h' + Math.min(3, Math.max(1, block.level)), '', block.text);
      case 'paragraph': return paragraphElement(block);
      case 'table': return tableElement(block);
      case 'picture': return pictureElement(block);
      case 'qr': return qrCodeFigure(block);
      case 'answer': return answerElement(block);
      default: return null;
    }
  }

  // The document as the sheet's elements. A section, from a heading to the
  // next heading, table or page break, stays on one page where it fits (a
  // worksheet's block: its diagram, task, link, QR code and answer lines);
  // a table breaks between its rows, its header repeated. A page break is
  // a break before the block after it, so that a page filled to its end
  // is never followed by an empty one.
  function sheetElement(json) {
    const sheet = paperElement('article', 'velmora-paper-sheet');
    sheet.lang = json.lang;
    let group = null;
    let breakBefore = false;
    const place = (made) => {
      if (breakBefore) made.classList.add('new-page');
      breakBefore = false;
      sheet.appendChild(made);
    };
    for (const block of json.blocks) {
      if (block.type === 'pagebreak') {
        group = null;
        breakBefore = sheet.childElementCount > 0;
        continue;
      }
      const made = blockElement(block);
      if (!made) continue;
      if (block.type === 'table') {
        // A heading stays with the table it heads.
        if (group && group.lastChild.tagName.startsWith('H')) group.classList.add('heads');
        group = null;
        place(made);
        continue;
      }
      if (block.type === 'heading' || !group || breakBefore) {
        group = paperElement('section', 'keep');
        place(group);
      }
      group.appendChild(made);
    }
    return sheet;
  }

  // --- The view over the page ---

  // Shows the paper the module made last (its JSON); nothing where the
  // module made none.
  function showPaper(json) {
    if (!json) return;
    // The encoder's script is among the last of the page.
    if (typeof qrcode === 'undefined' && document.readyState === 'loading') {
      whenParsed(() => showPaper(json));
      return;
    }
    closePaper();
    const texts = paperTexts();
    const doc = JSON.parse(json);
    paper.opener = document.activeElement;
    const overlay = paperElement('div');
    overlay.id = 'velmora-paper';
    overlay.setAttribute('role', 'dialog');
    overlay.setAttribute('aria-modal', 'true');
    overlay.setAttribute('aria-label', texts.printView + ': ' + doc.title);
    const bar = paperElement('div', 'velmora-paper-bar');
    const title = paperElement('span', 'title', doc.title);
    const print = paperElement('button', '', texts.print);
    print.type = 'button';
    print.id = 'velmora-paper-print';
    print.addEventListener('click', () => window.print());
    const close = paperElement('button', '', texts.close);
    close.type = 'button';
    close.id = 'velmora-paper-close';
    close.addEventListener('click', closePaper);
    const hint = paperElement('span', 'hint', texts.printHint);
    bar.append(title, hint, print, close);
    const sheet = sheetElement(doc);
    sheet.tabIndex = 0;
    sheet.setAttribute('aria-label', doc.title);
    overlay.append(bar, sheet);
    // Escape wherever the focus is: it may have been lost to the page's
    // body (a button hidden for a moment, as while the browser prints).
    paper.onKey = (event) => {
      if (event.key !== 'Escape' || paper.dialog) return;
      event.preventDefault();
      event.stopPropagation();
      closePaper();
    };
    document.addEventListener('keydown', paper.onKey, true);
    overlay.addEventListener('keydown', (event) => {
      if (event.key === 'Tab') {
        // The focus stays in the view while it covers the page.
        const stops = [print, close, sheet];
        const at = stops.indexOf(document.activeElement);
        event.preventDefault();
        stops[(at + (event.shiftKey ? stops.length - 1 : 1)) % stops.length].focus();
      }
    });
    document.body.appendChild(overlay);
    document.body.classList.add('velmora-paper-open');
    frame.inert = true;
    paper.element = overlay;
    print.focus({ preventScroll: true });
  }

  function closePaper() {
    if (!paper.element) return;
    paper.element.remove();
    paper.element = null;
    document.removeEventListener('keydown', paper.onKey, true);
    document.body.classList.remove('velmora-paper-open');
    frame.inert = false;
    const opener = paper.opener;
    paper.opener = null;
    if (canFocus(opener)) opener.focus({ preventScroll: true });
    else document.getElementById('PaintBox1').focus({ preventScroll: true });
  }

  // --- The dialogs before a paper ---

  // A small dialog over the page: a title, an element of the caller's (a
  // list), fields of one line or several (a textarea), a note, and its buttons (the last is the one Enter in a
  // one-line field presses). The focus goes to the first field, stays in
  // the dialog while it stands (Tab goes round), Escape cancels, and the
  // focus goes back to the control that opened it. `answer(values)` of a
  // button returns false to keep the dialog open (a value refused).
  function paperDialog({ id, title, fields = [], note = '', extra = null, buttons }) {
    closePaperDialog();
    const opener = document.activeElement;
    const cover = paperElement('div');
    cover.id = 'velmora-paper-dialog-cover';
    const dialog = paperElement('div', 'velmora-paper-dialog');
    dialog.id = id;
    dialog.setAttribute('role', 'dialog');
    dialog.setAttribute('aria-modal', 'true');
    dialog.setAttribute('aria-labelledby', id + '-heading');
    const heading = paperElement('h2', '', title);
    heading.id = id + '-heading';
    dialog.appendChild(heading);
    if (extra) dialog.appendChild(extra);
    const inputs = new Map();
    for (const field of fields) {
      const label = paperElement('label', '', field.label);
      const input = paperElement(field.multiline ? 'textarea' : 'input');
      input.id = `${id}-${field.name}`;
      if (!field.multiline) input.type = field.type || 'text';
      if (field.maxLength) input.maxLength = field.maxLength;
      input.value = field.value || '';
      label.htmlFor = input.id;
      dialog.append(label, input);
      inputs.set(field.name, input);
    }
    const line = paperElement('p', 'note', note);
    line.id = id + '-note';
    line.setAttribute('aria-live', 'polite');
    dialog.appendChild(line);
    const answers = paperElement('div', 'answers');
    const values = () => Object.fromEntries([...inputs].map(([name, input]) => [name, input.value]));
    const close = () => {
      cover.remove();
      dialog.remove();
      paper.dialog = null;
      // A paper the answer showed goes back, once closed, to the control
      // that opened the dialog.
      if (paper.element) {
        paper.opener = opener;
        return;
      }
      frame.inert = false;
      if (canFocus(opener)) opener.focus({ preventScroll: true });
      else document.getElementById('PaintBox1').focus({ preventScroll: true });
    };
    const made = buttons.map(({ id: buttonId, caption, answer }) => {
      const button = paperElement('button', '', caption);
      button.type = 'button';
      button.id = buttonId;
      button.addEventListener('click', () => {
        if (answer && answer(values(), line) === false) return;
        close();
      });
      answers.appendChild(button);
      return button;
    });
    dialog.appendChild(answers);
    dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        event.stopPropagation();
        close();
      } else if (event.key === 'Enter' && event.target.tagName === 'INPUT') {
        event.preventDefault();
        made[made.length - 1].click();
      } else if (event.key === 'Tab') {
        const stops = [...dialog.querySelectorAll('input, textarea, button')].filter((e) => !e.disabled);
        const at = stops.indexOf(document.activeElement);
        const next = at + (event.shiftKey ? -1 : 1);
        if (next < 0 || next >= stops.length) {
          event.preventDefault();
          stops[(next + stops.length) % stops.length].focus();
        }
      }
    });
    frame.inert = true;
    document.body.append(cover, dialog);
    paper.dialog = { element: dialog, close };
    const first = dialog.querySelector('input, textarea') || made[0];
    first.focus({ preventScroll: true });
    return { dialog, inputs, line, close };
  }

  function closePaperDialog() {
    if (paper.dialog) paper.dialog.close();
  }

  // --- The lab report ---

  // The report's head as typed last, kept in this browser only (never in
  // the address or a record), as the core writes it (three lines); gone
  // with the station's scans on "Alle löschen" (forgetReportHead).
  const kReportHeadKey = 'velmora.protokollkopf';

  function storedReportHead() {
    let text = '';
    try {
      text = localStorage.getItem(kReportHeadKey) || '';
    } catch (error) {
      text = '';
    }
    return JSON.parse(api.reportHeadOfText(text));
  }

  function storeReportHead(head) {
    try {
      localStorage.setItem(kReportHeadKey, api.reportHeadText(head.names, head.group, head.date));
    } catch (error) {
      page.reportHeadUnkept = true;
    }
  }

  function forgetReportHead() {
    try {
      localStorage.removeItem(kReportHeadKey);
    } catch (error) {
      // Nothing was kept.
    }
  }

  // Today as the page's language writes a date.
  function todayText() {
    return new Date().toLocaleDateString(page.language === 'en' ? 'en-GB' : 'de-DE');
  }

  // "Protokoll drucken …": the names, the class or group and the date,
  // then the report in the print view; kind 0 the evaluation's, 1 the
  // station's measurements alone.
  function askForReport(kind) {
    const texts = paperTexts();
    const head = storedReportHead();
    paperDialog({
      id: 'velmora-report-head',
      title: texts.reportTitle,
      fields: [
        { name: 'names', label: texts.names, value: head.names },
        { name: 'group', label: texts.group, value: head.group },
        { name: 'date', label: texts.date, value: head.date || todayText() },
      ],
      note: texts.reportNote,
      buttons: [
        { id: 'velmora-report-head-cancel', caption: texts.cancel },
        {
          id: 'velmora-report-head-ok',
          caption: texts.showReport,
          answer: (values) => {
            storeReportHead(values);
            showPaper(api.reportPaperJson(kind, values.names, values.group, values.date));
            return true;
          },
        },
      ],
    });
  }
