program(gcdcalc exercises/gcd.cpp "Máximo divisor comum"
    "pede dois números inteiros e escreve o seu máximo divisor comum."
    ROUTINE programa5 MENU 3000 "TESTAR PROGRAMA 5" "Bem-vindo ao programa 5." BENCH "12 18")
