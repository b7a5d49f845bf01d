/*
 * Turns the kind of screen the platform reports into the text and wait that end a dialog.
 */
#include "screen.h"

#include "platform.h"

screen_ending look_at_screen()
{
    switch (find_screen()) {
    case screen_kind::terminal:
        return {"\n", false};
    case screen_kind::window_of_its_own:
        return {"\nPrima Enter para fechar esta janela.", true};
    case screen_kind::none:
        break;
    }
    return {"", false};
}
