# The builder of the Apocrypha: scrivela-mkdata-apocrypha.
