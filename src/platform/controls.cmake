# sources of this area are listed here
