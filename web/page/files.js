// Files and storage: downloads (the diagram's PNG, the numbers' CSV, a
// chart, a measurement record), the record files opened with the
// browser's file picker, and the station's session kept in the browser's
// local storage.
// Uses: page, api (module_calls.js), station (station.js).

  function download(blob, name = 'velmora-diagramm.png') {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  const kStorePrefix = 'velmora.messplatz/';

  // The session in the browser's local storage, replacing what was kept;
  // where the browser refuses it (storage off, full), it lives for this
  // visit only.
  function storeSession(json) {
    const files = JSON.parse(json);
    try {
      const keep = new Set(files.map((f) => kStorePrefix + f.name));
      for (const file of files) localStorage.setItem(kStorePrefix + file.name, file.text);
      for (let i = localStorage.length - 1; i >= 0; i -= 1) {
        const key = localStorage.key(i);
        if (key.startsWith(kStorePrefix) && !keep.has(key)) localStorage.removeItem(key);
      }
      page.storedFiles = files.length;
      page.scansUnkept = false;
    } catch (error) {
      page.storeRefused = (page.storeRefused || 0) + 1;
      // "Ende" asks before it loses them.
      page.scansUnkept = files.length > 0;
    }
  }

  function restoreSession() {
    let keys = [];
    try {
      for (let i = 0; i < localStorage.length; i += 1) {
        const key = localStorage.key(i);
        if (key.startsWith(kStorePrefix)) keys.push(key);
      }
    } catch (error) {
      keys = [];
    }
    for (const key of keys) {
      writeText(localStorage.getItem(key) || '');
      api.stationStoredFile(key.slice(kStorePrefix.length));
    }
  }

  // A text into the module's text buffer, as UTF-8.
  function writeText(text) {
    const bytes = new TextEncoder().encode(text);
    const buffer = api.textBuffer(bytes.length);
    const room = api.textBufferRoom();
    page.module.HEAPU8.set(bytes.subarray(0, room), buffer);
    page.module.HEAPU8[buffer + room] = 0;
  }

  function saveRecord(name, bytes) {
    download(new Blob([bytes], { type: 'text/csv;charset=utf-8' }), name);
    api.stationRecordSaved(name);
  }

  // The browser's file picker, for one record file or several.
  function askForRecords() {
    if (!station.filePicker) {
      const picker = document.createElement('input');
      picker.type = 'file';
      picker.id = 'velmora-record-picker';
      picker.accept = '.csv,text/csv';
      picker.multiple = true;
      picker.hidden = true;
      picker.addEventListener('change', () => {
        const files = [...picker.files];
        picker.value = '';
        openRecordFiles(files);
      });
      document.body.appendChild(picker);
      station.filePicker = picker;
    }
    station.filePicker.click();
  }

  async function openRecordFiles(files) {
    for (const file of files) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      const buffer = api.recordBuffer(bytes.length);
      page.module.HEAPU8.set(bytes.subarray(0, api.recordBufferRoom()), buffer);
      api.stationOpenRecord(file.name);
    }
    page.recordsOpened = (page.recordsOpened || 0) + files.length;
  }
