"""The peer in Python 3: each program's dialog as a Python programmer would
write it, chosen by the first argument, the program's name.

The answers are the words of standard input, read a line at a time, so that
answers given ahead on one line are taken one by one, as scanf takes them.
On the benchmark's answers it writes the programs' dialogs byte for byte,
which bench/run.sh checks; the menus' lines come from the build's table of
the programs, build/release/programs.json. It ends with status 2 for a
program whose dialog it does not hold. Unlike the programs, it reads a real number with
a point only.
"""
import array
import json
import math
import pathlib
import sys


def words():
    for line in sys.stdin.buffer:
        yield from line.split()


answers = words()


def ask(question, kind):
    """Shows the question; returns the answer read as kind, or None."""
    print(question, end="", flush=True)
    word = next(answers, None)
    try:
        return None if word is None else kind(word)
    except ValueError:
        return None


def whole(word):
    value = int(word)
    if not -(2**31) <= value < 2**31:
        raise ValueError(word)
    return value


def single(value):
    """The value rounded to a C float, as the programs keep a temperature."""
    return array.array("f", [value])[0]


def invalid_input():
    print("\nErro! Entrada invalida.", end="")


def power():
    x = ask("\nInsira um numero positivo para a base: ", whole)
    y = None if x is None else ask("\nInsira um numero positivo para o expoente: ", whole)
    if y is None:
        return invalid_input()
    if y < 0:
        return print("\nErro! O expoente nao pode ser negativo.", end="")
    if x in (0, 1, -1):
        p = 1 if y == 0 or (x == -1 and y % 2 == 0) else x
    else:
        p = 1
        for _ in range(y):
            p *= x
            if not -(2**31) <= p < 2**31:
                return print("\nErro! O resultado nao cabe num inteiro de 32 bits.", end="")
    print(p, end="")


def energy_class(menu):
    r = ask("\nInsira um numero do valor entre 0 e 1: ", float)
    if r is None or math.isnan(r):
        return invalid_input()
    stop = "." if menu else ""
    if r < 0:
        print("\nErro! Valor nao pode ser abaixo de 0" + stop, end="")
    elif r <= 0.25:
        print("\nClasse energetica: A+", end="")
    elif r <= 0.5:
        print("\nClasse energetica: A", end="")
    elif r <= 0.75:
        print("\nClasse energetica: B", end="")
    elif r <= 1:
        print("\nClasse energetica: B-", end="")
    else:
        print("\nErro! Valor nao pode ser acima de 1" + stop, end="")


def ask_number():
    return ask("\nInsira um numero consuante a sua opcao: ", whole)


def parity_passes(menu, odd):
    """The passes of the counter, as the programs count; False when an
    answer could not be read."""
    num = 0
    while True:
        i = 1
        if menu:
            i = 1 if num < 1 else num + 1 + (1 if num % 2 != 0 else 0)
            num = ask_number()
            if num is None:
                return False
        else:
            while i <= num:
                num = ask_number()
                if num is None:
                    return False
                i += 2
            if odd:
                num = ask_number()
                if num is None:
                    return False
        res = i + 2
        print("\n%d" % res, end="")
        if res != num:
            return True


def parity(menu):
    op = ask("\nInsira uma das seguintes opcoes 1 para num par ou 2 para num impar: ", whole)
    if op is None:
        invalid_input()
    elif op not in (1, 2):
        print("\nErro! Por favor escolha 1 ou 2. Obrigado." if menu
              else "\nErro! Por favor escolha entre 1 e 2. Obrigado.", end="")
    elif not parity_passes(menu, op == 2):
        invalid_input()


def city_temp():
    if (ask("\nInsira o nome de uma cidade: ", bytes) is None
            or ask("\nInsira o nome de outra cidade: ", bytes) is None):
        return invalid_input()
    media = ask("\nInsira a media da temperatura: ", float)
    if media is None:
        return invalid_input()
    media = single(media)
    if media < 15:
        media = single(media + media * 0.15)
    elif media < 20:
        media = single(media + media * 0.1)
    elif media >= 20:
        media = single(media + media * 0.75)
    else:
        print("\nErro!", end="")
    score = single(media * 5)
    if score < 100:
        grade = "suficiente"
    elif score < 150:
        grade = "de bom"
    elif score >= 150:
        grade = "de muito bom"
    else:
        return print("\nErro!", end="")
    print("\nCidade vencedora com %.1f: classificacao %s" % (score, grade), end="")


def menu(with_exit):
    print("\n-------MENU-------", end="")
    if with_exit:
        print("\n1 - SAIR DO PROGRAMA", end="")
    items = menu_items()
    for item in items:
        print("\n%d - %s" % (item["code"], item["label"]), end="")
    op = ask("\nIntroduza a sua opcao: ", whole)
    for item in items:
        if item["code"] == op:
            if item["name"] not in exercises:
                sys.exit(2)
            print("\n" + item["welcome"], end="")
            return exercises[item["name"]](True)
    if with_exit and op != 1:
        print("\nErro! Opcao invalida.", end="")
    else:
        print("\nA sair do programa. Obrigado por utilizar o meu programa.", end="")


def menu_items():
    """The exercises in the menus, from the build's table of the programs."""
    table = pathlib.Path(__file__).resolve().parent.parent / "build/release/programs.json"
    with open(table, encoding="utf-8") as f:
        return [p for p in json.load(f)["programs"] if p["code"] is not None]


# The exercises' dialogs that the peer holds, by program; each takes whether
# a menu runs it.
exercises = {
    "powercalc": lambda menu: power(),
    "energyclass": energy_class,
    "paritycount": parity,
    "citytemp": lambda menu: city_temp(),
}

if __name__ == "__main__":
    program = sys.argv[1] if len(sys.argv) > 1 else ""
    if program in exercises:
        exercises[program](False)
    elif program in ("testmenu", "quickmenu"):
        menu(program == "testmenu")
    else:
        sys.exit(2)
