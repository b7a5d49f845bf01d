// The dialog, as a terminal shows it: what the program writes goes into a
// transcript, a live region that a screen reader speaks as it grows, and
// the answer field follows its last line.
//
// The dialog is added to, never rewritten: a screen reader says each
// piece once, the echo of an answer and what follows it. The pieces go
// into chunks of a hundred lines; the last chunk is inline text that the
// answer field follows, and a chunk full of ended lines is a block of its
// own, contained, that the browser lays out and paints once, so that an
// answer costs the same at any length of the dialog. The dialog keeps its
// last lines, as a terminal keeps its scrollback, and says so once it has
// dropped some. changed is called after each addition.
export function new_transcript({transcript, question, dropped, answer}, changed) {
    const scrollback = 10000;
    const chunk_size = 100;
    let chunk = null; // the chunk still open, and its count of ended lines
    let chunk_lines = 0;
    let kept = []; // the chunks ended, each with its count of lines
    let kept_lines = 0;
    let last_line = ''; // the line still open: the question being answered
    let turn = null; // the piece that an echo began, which the program's text joins
    let asked = ''; // the end of last_line, the question that describes the field
    let newest = null; // the piece added since the page was last drawn, which no screen reader has yet

    function clear() {
        transcript.replaceChildren();
        chunk = null;
        chunk_lines = 0;
        kept = [];
        kept_lines = 0;
        last_line = '';
        turn = null;
        asked = '';
        question.textContent = '';
    }

    // Adds text to the dialog: the program's (kind null) or an answer's
    // echo (kind 'answer').
    function add(text, kind) {
        const cut = text.lastIndexOf('\n') + 1;
        if (count_lines(text) > scrollback) {
            text = last_lines(text.slice(0, cut), scrollback) + text.slice(cut);
            clear();
            dropped.hidden = false;
        }
        for (let at = 0; at < text.length;) {
            if (chunk === null) {
                chunk = document.createElement('div');
                transcript.append(chunk);
            }
            let to = at;
            while (chunk_lines < chunk_size) {
                const feed = text.indexOf('\n', to);
                if (feed < 0) break;
                to = feed + 1;
                chunk_lines++;
            }
            if (chunk_lines < chunk_size) to = text.length;
            const part = text.slice(at, to);
            add_piece(part, kind);
            const feed = part.lastIndexOf('\n');
            last_line = feed < 0 ? last_line + part : part.slice(feed + 1);
            if (chunk_lines === chunk_size) {
                chunk.className = 'ended';
                kept.push({chunk, lines: chunk_lines});
                kept_lines += chunk_lines;
                chunk = null;
                chunk_lines = 0;
            }
            at = to;
        }
        while (kept.length > 0 && kept_lines + chunk_lines - kept[0].lines >= scrollback) {
            const first = kept.shift();
            first.chunk.remove();
            kept_lines -= first.lines;
            dropped.hidden = false;
        }
        if (kind === null) {
            asked = last_line.slice(-300);
            if (document.activeElement !== answer) question.textContent = asked;
        }
        changed();
    }

    // Each turn of the dialog, an answer's echo with what the program
    // writes after it, is an element that the accessibility tree keeps as
    // an object of its own: a screen reader says it once, and whole, when
    // it is added. Text added to a chunk's own text is said as the whole
    // chunk again, and of two elements added at once a screen reader may
    // say the last alone.
    function add_piece(text, kind) {
        if (newest === null) requestAnimationFrame(() => (newest = null));
        if (kind === 'answer') {
            const echo = document.createElement('span');
            echo.className = 'answer';
            echo.textContent = text;
            turn = document.createElement('code');
            turn.append(echo);
            chunk.append(turn);
            newest = turn;
        } else if (turn?.parentNode === chunk) {
            turn.append(text);
            turn = null;
        } else {
            newest = document.createElement('code');
            newest.textContent = text;
            chunk.append(newest);
        }
    }

    // The answer field is described by its question, which changes only
    // while the field does not have the focus: with the focus in it, a
    // screen reader says the new lines of the dialog, and would say a
    // description changed under the focus as well, the question twice.
    answer.addEventListener('blur', () => (question.textContent = asked));

    // The dialog's last piece, where no screen reader has it yet: what is
    // said of the end can be said as part of it. Null otherwise.
    function unsaid_last() {
        const last = transcript.lastElementChild?.lastElementChild ?? null;
        return last !== null && last === newest ? last : null;
    }

    return {add, clear, unsaid_last};
}

function count_lines(text) {
    let n = 0;
    for (let at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1)) n++;
    return n;
}

// The last n lines of a text that ends with a line feed.
function last_lines(text, n) {
    let at = text.length - 1;
    for (let i = 0; i < n && at >= 0; i++) at = text.lastIndexOf('\n', at - 1);
    return text.slice(at + 1);
}
