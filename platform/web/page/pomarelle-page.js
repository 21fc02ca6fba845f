// The page around the toy: the canvas and its events, the hint, sounds,
// dialogs, storage, downloads and printing. The toy's logic (pomarelle.js and
// its .wasm) calls the functions of PomarellePage; events go back to it
// through the functions it exports.
'use strict';

// Where the logic's home folder lives in the browser's storage: settings and
// anything the toy keeps under its configuration and state folders.
const kHome = '/home/web_user';

const PomarellePage = (() => {
    const stage = document.getElementById('stage');
    // Opaque: the compositor need not blend the stage with the page.
    const context = stage.getContext('2d', { alpha: false });
    const hint = document.getElementById('hint');
    let stageBox = stage.getBoundingClientRect();
    let frameAsked = false;
    let audio = null;
    const sounds = new Map(); // wave resource address -> decoded buffer promise
    let playing = null;
    let soundRequest = 0;
    const timers = new Map();
    let nextTimer = 1;

    // The stage keeps its proportions inside the viewport, centred.
    function fit() {
        const scale = Math.min(innerWidth / stage.width, innerHeight / stage.height);
        const w = Math.max(1, Math.floor(stage.width * scale));
        const h = Math.max(1, Math.floor(stage.height * scale));
        stage.style.width = w + 'px';
        stage.style.height = h + 'px';
        stage.style.left = Math.floor((innerWidth - w) / 2) + 'px';
        stage.style.top = Math.floor((innerHeight - h) / 2) + 'px';
        stageBox = stage.getBoundingClientRect();
    }
    addEventListener('resize', fit);

    function stagePoint(event) {
        return [Math.floor((event.clientX - stageBox.left) * stage.width / stageBox.width),
                Math.floor((event.clientY - stageBox.top) * stage.height / stageBox.height)];
    }

    // Browsers let a page sound only after the user's first gesture.
    function unlockAudio() {
        if (!audio) {
            const Context = window.AudioContext || window.webkitAudioContext;
            if (Context) {
                audio = new Context();
            }
        }
        if (audio && audio.state === 'suspended') {
            audio.resume();
        }
    }

    function dialogOpen() {
        return document.querySelector('dialog[open]') !== null;
    }

    // ---- pointer and keys ----------------------------------------------
    const kDown = 0, kMove = 1, kUp = 2, kTouchDown = 3;
    let activePointer = null;

    stage.addEventListener('pointerdown', (event) => {
        unlockAudio();
        if (!event.isPrimary || activePointer !== null || dialogOpen()) {
            return;
        }
        activePointer = event.pointerId;
        stage.setPointerCapture(event.pointerId);
        const [x, y] = stagePoint(event);
        const kind = event.pointerType === 'touch' ? kTouchDown : kDown;
        Module._pomarelle_pointer(kind, x, y, event.buttons & 1);
        event.preventDefault();
    });
    stage.addEventListener('pointermove', (event) => {
        if (!event.isPrimary || (activePointer !== null && event.pointerId !== activePointer)) {
            return;
        }
        const [x, y] = stagePoint(event);
        Module._pomarelle_pointer(kMove, x, y, event.buttons & 1);
    });
    function pointerEnd(event) {
        if (event.pointerId !== activePointer) {
            return;
        }
        activePointer = null;
        const [x, y] = stagePoint(event);
        Module._pomarelle_pointer(kUp, x, y, event.buttons & 1);
    }
    stage.addEventListener('pointerup', pointerEnd);
    stage.addEventListener('pointercancel', pointerEnd);
    // A press whose end never came (the capture lost to a dialog, say) ends
    // there, so that the next press is heard.
    stage.addEventListener('lostpointercapture', pointerEnd);
    stage.addEventListener('contextmenu', (event) => event.preventDefault());

    // The logic's virtual keys: letters and digits as their upper-case code.
    const namedKeys = { Enter: 13, NumpadEnter: 13, Escape: 27, Backspace: 8, Tab: 9,
        Space: 32, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Delete: 46 };
    function virtualKey(code) {
        let m = /^Key([A-Z])$/.exec(code) || /^Digit([0-9])$/.exec(code);
        if (m) {
            return m[1].charCodeAt(0);
        }
        m = /^F([0-9]+)$/.exec(code);
        if (m && +m[1] >= 1 && +m[1] <= 12) {
            return 111 + +m[1];
        }
        return namedKeys[code] || 0;
    }
    addEventListener('keydown', (event) => {
        unlockAudio();
        const key = virtualKey(event.code);
        if (!key || dialogOpen() || !Module.calledRun) {
            return;
        }
        if (Module._pomarelle_key(key, event.shiftKey, event.ctrlKey || event.metaKey,
                                  event.altKey)) {
            event.preventDefault();
        }
    });

    // ---- storage ---------------------------------------------------------
    let syncing = false;
    let syncAgain = false;
    function persist() {
        if (typeof FS === 'undefined' || !Module.calledRun) {
            return;
        }
        if (syncing) {
            syncAgain = true;
            return;
        }
        syncing = true;
        FS.syncfs(false, () => {
            syncing = false;
            if (syncAgain) {
                syncAgain = false;
                persist();
            }
        });
    }
    setInterval(persist, 2000);
    addEventListener('pagehide', persist);
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden') {
            persist();
        }
    });

    // ---- dialogs -----------------------------------------------------------
    const saveDialog = document.getElementById('save');
    const kSuffixes = { 1: '.vmq', 2: '.bmp', 3: '.bmp', 4: '.png', 5: '.png' };
    saveDialog.addEventListener('close', () => {
        if (saveDialog.returnValue !== 'ok') {
            return;
        }
        const kind = +saveDialog.querySelector('input[name="save-type"]:checked').value;
        let name = document.getElementById('save-name').value.replace(/[\/\\]/g, '').trim();
        if (!name) {
            return;
        }
        if (!name.toLowerCase().endsWith(kSuffixes[kind])) {
            name += kSuffixes[kind];
        }
        const path = '/tmp/downloads/' + name;
        Module.ccall('pomarelle_save', null, ['number', 'string'], [kind, path]);
        // A save that failed has shown its message and left no file.
        if (FS.analyzePath(path).exists) {
            const bytes = FS.readFile(path);
            FS.unlink(path);
            download(name, bytes);
        }
    });

    function download(name, bytes) {
        const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
        const link = document.createElement('a');
        link.href = url;
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
    }

    const openInput = document.getElementById('open-file');
    openInput.addEventListener('change', async () => {
        const file = openInput.files[0];
        openInput.value = '';
        if (!file) {
            return;
        }
        const bytes = new Uint8Array(await file.arrayBuffer());
        FS.mkdirTree('/tmp/uploads');
        const path = '/tmp/uploads/' + file.name.replace(/[\/\\]/g, '');
        FS.writeFile(path, bytes);
        Module.ccall('pomarelle_open', null, ['string'], [path]);
        FS.unlink(path);
    });

    const settingsDialog = document.getElementById('settings');
    settingsDialog.addEventListener('close', () => {
        if (settingsDialog.returnValue === 'ok') {
            Module._pomarelle_apply_settings(
                document.getElementById('settings-sounds').checked ? 1 : 0,
                document.getElementById('settings-hints').checked ? 1 : 0);
        }
    });

    const printPicture = document.getElementById('print-picture');

    // Shapes the canvas as the window's shape would be: a mask drawn from
    // the pieces, each started, intersected or united in turn.
    function shapeMask(pieces) {
        const mask = document.createElement('canvas');
        mask.width = stage.width;
        mask.height = stage.height;
        const m = mask.getContext('2d');
        const piece = document.createElement('canvas');
        piece.width = mask.width;
        piece.height = mask.height;
        const p = piece.getContext('2d');
        for (let i = 0; i < pieces.length; i += 8) {
            const [kind, combine, l, t, r, b, cw, ch] = pieces.slice(i, i + 8);
            p.clearRect(0, 0, piece.width, piece.height);
            p.fillStyle = '#000';
            p.beginPath();
            if (kind === 0) {
                p.ellipse((l + r) / 2, (t + b) / 2, (r - l) / 2, (b - t) / 2, 0, 0, 2 * Math.PI);
            } else if (kind === 2 && p.roundRect) {
                p.roundRect(l, t, r - l, b - t, [{ x: cw / 2, y: ch / 2 }]);
            } else {
                p.rect(l, t, r - l, b - t);
            }
            p.fill();
            if (combine === 0) {
                m.clearRect(0, 0, mask.width, mask.height);
            }
            m.globalCompositeOperation = combine === 1 ? 'destination-in' : 'source-over';
            m.drawImage(piece, 0, 0);
        }
        return mask.toDataURL();
    }

    return {
        // What tests and benchmarks read: when the first frame was on the
        // canvas, the last sound asked for and how many have started.
        firstFrameAt: null,
        lastSound: null,
        soundsStarted: 0,

        setCanvasSize(width, height) {
            stage.width = width;
            stage.height = height;
            fit();
        },
        putPixels(x, y, width, height, rgba) {
            const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
            context.putImageData(new ImageData(pixels, width, height), x, y);
            if (this.firstFrameAt === null) {
                this.firstFrameAt = performance.now();
                document.body.dataset.ready = 'yes';
            }
        },
        requestFrame() {
            if (!frameAsked) {
                frameAsked = true;
                requestAnimationFrame(() => {
                    frameAsked = false;
                    Module._pomarelle_present();
                });
            }
        },
        setCanvasShape(pieces) {
            const url = 'url(' + shapeMask(Array.from(pieces)) + ')';
            for (const name of ['maskImage', 'webkitMaskImage']) {
                stage.style[name] = url;
            }
            stage.style.maskSize = stage.style.webkitMaskSize = '100% 100%';
        },
        setCursor(css) {
            stage.style.cursor = css;
        },
        startTimer(period, owner) {
            const id = nextTimer++;
            timers.set(id, setInterval(() => Module._pomarelle_timer_tick(owner), period));
            return id;
        },
        stopTimer(id) {
            clearInterval(timers.get(id));
            timers.delete(id);
        },
        showHint(text, x, y) {
            const scale = stageBox.width / stage.width;
            hint.textContent = text;
            hint.style.display = 'block';
            const left = Math.min(stageBox.left + x * scale, innerWidth - hint.offsetWidth);
            const top = Math.min(stageBox.top + y * scale, innerHeight - hint.offsetHeight);
            hint.style.left = Math.max(0, left) + 'px';
            hint.style.top = Math.max(0, top) + 'px';
        },
        hideHint() {
            hint.style.display = 'none';
        },
        playWave(address, bytes) {
            this.lastSound = address;
            if (!audio) {
                return; // silent until the first tap or key
            }
            if (!sounds.has(address)) {
                sounds.set(address, audio.decodeAudioData(bytes.buffer));
            }
            const request = ++soundRequest;
            sounds.get(address).then((buffer) => {
                if (request !== soundRequest) {
                    return; // a newer sound came meanwhile
                }
                if (playing) {
                    playing.stop();
                }
                playing = audio.createBufferSource();
                playing.buffer = buffer;
                playing.connect(audio.destination);
                playing.start();
                ++this.soundsStarted;
            }, () => sounds.delete(address));
        },
        showMessage(text, caption, error) {
            document.getElementById('message-caption').textContent = caption;
            document.getElementById('message-text').textContent = text;
            const box = document.getElementById('message');
            box.dataset.icon = error ? 'error' : 'none';
            if (!box.open) {
                box.showModal();
            }
        },
        askSave() {
            saveDialog.showModal();
        },
        askOpen() {
            openInput.click();
        },
        showPrint(width, height, rgba, percentWide) {
            const picture = document.createElement('canvas');
            picture.width = width;
            picture.height = height;
            const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
            picture.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
            printPicture.style.width = percentWide + 'vw';
            printPicture.onload = () => window.print();
            printPicture.src = picture.toDataURL('image/png');
        },
        openAddress(address) {
            window.open(address, '_blank', 'noopener');
        },
        storageRead(key) {
            try {
                return localStorage.getItem(key);
            } catch (e) {
                return null;
            }
        },
        storageWrite(key, value) {
            try {
                localStorage.setItem(key, value);
                return true;
            } catch (e) {
                return false;
            }
        },
        showAbout(version) {
            document.getElementById('about-version').textContent = 'Version ' + version;
            document.getElementById('about').showModal();
        },
        showSettings(playSounds, showHints) {
            document.getElementById('settings-sounds').checked = playSounds;
            document.getElementById('settings-hints').checked = showHints;
            settingsDialog.showModal();
        },
    };
})();

var Module = {
    // The home folder comes back from the browser's storage before the toy starts.
    preRun: [() => {
        FS.mkdirTree(kHome);
        FS.mount(IDBFS, {}, kHome);
        addRunDependency('storage');
        FS.syncfs(true, (error) => {
            if (error) {
                console.warn('Pomarelle: the browser storage could not be read', error);
            }
            removeRunDependency('storage');
        });
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
};
