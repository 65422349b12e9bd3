-- The second Firebird fixture database (Firebird has no schemas, so a second database stands in).
create table orders (id integer not null primary key, customer_id integer not null, amount numeric(10, 2));
insert into orders values (1, 1, 12.50);
commit;
