// The keys of the answer field, as on a terminal: Enter hands the answer
// over with its line feed, as a terminal's line discipline does; lines
// pasted are answers typed one after the other; Ctrl-D ends the answers,
// Ctrl-C interrupts; the up and down arrows bring back the answers given
// on this page. hand_over(text) gives the program text, an empty text the
// end of the answers; interrupt() stops it.
export function attach_keys({line, answer}, {hand_over, interrupt}) {
    // The answers given, for the arrows; recalled is the one in the
    // field, draft what was typed before the first arrow.
    const answers_given = [];
    let recalled = 0;
    let draft = '';

    function remember(text) {
        if (text !== '' && text !== answers_given[answers_given.length - 1]) answers_given.push(text);
        if (answers_given.length > 1000) answers_given.splice(0, answers_given.length - 1000);
        recalled = answers_given.length;
    }

    function recall(step) {
        const to = recalled + step;
        if (to < 0 || to > answers_given.length) return;
        if (recalled === answers_given.length) draft = answer.value;
        recalled = to;
        answer.value = to === answers_given.length ? draft : answers_given[to];
        answer.setSelectionRange(answer.value.length, answer.value.length);
    }

    line.addEventListener('submit', (event) => {
        event.preventDefault();
        remember(answer.value);
        hand_over(answer.value + '\n');
        answer.value = '';
    });

    // Each complete line pasted is handed over, and the last stays in the
    // field.
    answer.addEventListener('paste', (event) => {
        const text = event.clipboardData?.getData('text/plain') ?? '';
        if (!/[\r\n]/.test(text)) return;
        event.preventDefault();
        const lines = text.split(/\r\n|\r|\n/);
        const last = lines.pop();
        const before = answer.value.slice(0, answer.selectionStart);
        const after = answer.value.slice(answer.selectionEnd);
        lines[0] = before + lines[0];
        for (const pasted of lines.slice(-1000)) remember(pasted);
        hand_over(lines.join('\n') + '\n');
        answer.value = last + after;
        answer.setSelectionRange(last.length, last.length);
    });

    function nothing_selected() {
        return answer.selectionStart === answer.selectionEnd && document.getSelection().isCollapsed;
    }

    // Ctrl-D ends the answers on an empty line and hands over the text
    // before it otherwise; Ctrl-C with nothing selected interrupts the
    // program.
    answer.addEventListener('keydown', (event) => {
        const key = event.key.toLowerCase();
        const ctrl = event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
        if (ctrl && key === 'd') {
            event.preventDefault();
            end_answers();
        } else if (ctrl && key === 'c' && nothing_selected()) {
            event.preventDefault();
            interrupt();
        } else if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
            event.preventDefault();
            recall(event.key === 'ArrowUp' ? -1 : 1);
        }
    });

    function end_answers() {
        const text = answer.value;
        answer.value = '';
        remember(text);
        hand_over(text);
    }

    // A new dialog recalls from the last answer given.
    function restart() {
        recalled = answers_given.length;
    }

    return {end_answers, restart};
}
