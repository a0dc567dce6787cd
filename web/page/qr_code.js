// The link to what shows as a QR code over the whole page, a command of
// the diagram's menu, drawn with the encoder qrcode-generator from the end
// of the page; menu.js opens no menu over it (qrElement).
// Uses: page, api (module_calls.js), stateLink (address.js), whenParsed
// (start.js), frame, showMessage, kLongMessageMs (window.js),
// kAddressReach (menu.js).

  let qrElement = null;

  // The link as a QR code over the whole page, as large as the browser's
  // window allows, so that it can be scanned from the back of a classroom
  // off a projector; a click or Escape closes it.
  function showQrCode() {
    // The encoder's script is among the last of the page.
    if (typeof qrcode === 'undefined' && document.readyState === 'loading') {
      whenParsed(showQrCode);
      return;
    }
    const link = stateLink();
    qrcode.stringToBytes = qrcode.stringToBytesFuncs['UTF-8'];
    const code = qrcode(0, 'M');
    code.addData(link, 'Byte');
    code.make();
    const count = code.getModuleCount();
    const quiet = 4;  // modules of white around the code, as the standard asks
    // Room beside and below for the link and the hint.
    const side = Math.min(window.innerWidth - 48, window.innerHeight - 96);
    const cell = Math.max(2, Math.floor(side / (count + 2 * quiet)));
    const canvas = document.createElement('canvas');
    canvas.id = 'velmora-qr-code';
    canvas.width = canvas.height = cell * (count + 2 * quiet);
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', page.menu.texts.qrCodeLabel);
    const context = canvas.getContext('2d');
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = '#000000';
    for (let row = 0; row < count; row += 1) {
      for (let col = 0; col < count; col += 1) {
        if (code.isDark(row, col)) context.fillRect((col + quiet) * cell, (row + quiet) * cell, cell, cell);
      }
    }
    const overlay = document.createElement('div');
    overlay.id = 'velmora-qr';
    overlay.setAttribute('role', 'dialog');
    overlay.setAttribute('aria-label', page.menu.texts.qrCodeLabel);
    overlay.tabIndex = -1;
    const caption = document.createElement('p');
    caption.textContent = link;
    const hint = document.createElement('p');
    hint.textContent = page.menu.texts.qrCodeClose;
    overlay.append(canvas, caption, hint);
    const close = () => {
      overlay.remove();
      qrElement = null;
      frame.inert = false;
      document.removeEventListener('keydown', onKey, true);
      document.getElementById('PaintBox1').focus({ preventScroll: true });
    };
    const onKey = (event) => {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      close();
    };
    overlay.addEventListener('click', close);
    document.addEventListener('keydown', onKey, true);
    document.body.appendChild(overlay);
    qrElement = overlay;
    // The window beneath is out of reach while the code covers it.
    frame.inert = true;
    overlay.focus({ preventScroll: true });
    // A code of localhost leads the tablet that reads it to itself.
    if (api.addressReach(link) === kAddressReach.thisComputer) {
      showMessage(page.menu.texts.qrCodeOfThisComputer, kLongMessageMs);
    }
    page.qrModules = count;
    page.qrCellPx = cell;
  }
